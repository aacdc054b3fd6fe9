#!/usr/bin/env bash
# lmc_onxvfb.sh SCREEN COMMAND...: runs COMMAND on a virtual X server of its own.
# Xvfb takes the first free display itself (-displayfd); xvfb-run -a looks for one
# first and then starts the server on it, which fails when another server takes
# that display in between, as tests running side by side do.
set -u
screen="$1"
shift
dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
# the number is written, with a newline, once the server takes connections
for _ in $(seq 400); do
  if grep -q . "$dir/display" 2>/dev/null && [ "$(tail -c1 "$dir/display" | od -An -c | tr -d ' ')" = '\n' ]; then break; fi
  if ! kill -0 "$server" 2>/dev/null; then echo "Xvfb ended: $(cat "$dir/xvfb.log")" >&2; exit 1; fi
  sleep 0.05
done
number="$(tr -d '\n' <"$dir/display")"
if [ -z "$number" ]; then echo "Xvfb gave no display within 20 s: $(cat "$dir/xvfb.log")" >&2; exit 1; fi
DISPLAY=":$number" "$@"
