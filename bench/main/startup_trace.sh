#!/bin/bash
# startup_trace.sh PROGRAM FILE [RUNS] - where the time of a start goes, up to the first
# image: the dynamic loader (from LD_DEBUG=statistics), then the program's own debug log
# and the scene graph's frame log, in ms from the launch (with the processor time the
# start took until the first frame), and the shared libraries
# mapped once the first image is shown. A private Xvfb 1920x1080 with matchbox and a
# private home, made by one discarded warm-up start. Prints one block per run; run it
# before and after a change, on the same machine, back to back.
set -euo pipefail
[[ $# -ge 2 ]] || { echo "usage: $0 PROGRAM FILE [RUNS]" >&2; exit 2; }
PROGRAM=$(realpath "$1")
FILE=$(realpath "$2")
RUNS=${3:-3}
WORK=$(mktemp -d)
XVFB_PID=
WM_PID=
cleanup() {
    [[ -n $WM_PID ]] && kill "$WM_PID" 2>/dev/null || true
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
read -r -t 10 num <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$num
matchbox-window-manager -use_titlebar no >/dev/null 2>&1 &
WM_PID=$!
sleep 0.5

export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/run LANG=C.UTF-8 NO_AT_BRIDGE=1
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export QT_LOGGING_RULES="qt.scenegraph.time.renderloop=true"
mhz=$(awk -F: '/cpu MHz/ {print $2; exit}' /proc/cpuinfo)

# one start, ended once its first image is shown (the first stage of the interface
# after the image begins loading then)
start() { # LOG MAPS
    local log=$1 maps=$2 t0 pid i
    cat "$FILE" >/dev/null
    t0=$(date +%s%3N)
    LD_DEBUG=statistics LD_DEBUG_OUTPUT=$WORK/ld "$PROGRAM" --skip-wizard --debug "$FILE" 2>"$log" &
    pid=$!
    for ((i = 0; i < 1500; ++i)); do
        grep -q "stage 1:" "$log" 2>/dev/null && break
        sleep 0.01
    done
    sleep 0.2
    cp "/proc/$pid/maps" "$maps" 2>/dev/null || true
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "$t0"
}

start "$WORK/warm.log" "$WORK/warm.maps" >/dev/null
for ((r = 1; r <= RUNS; ++r)); do
    rm -f "$WORK"/ld.*
    t0=$(start "$WORK/run.log" "$WORK/run.maps")
    echo "== run $r ($(basename "$FILE"), load $(cut -d' ' -f1-3 /proc/loadavg))"
    ld=$(cat "$WORK"/ld.* 2>/dev/null | sed -n 's/.*total startup time in dynamic loader: *\([0-9]*\).*/\1/p' | head -1)
    [[ -n $ld ]] && awk -v c="$ld" -v m="$mhz" 'BEGIN { printf "%8.1f  dynamic loader done (%d cycles at %.0f MHz)\n", c / (m * 1000), c, m }'
    awk -v t0="$t0" '
        /^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9:.]+ \[/ {
            split($2, hms, ":")
            ms = (hms[1] * 3600 + hms[2] * 60 + hms[3]) * 1000
            # the log writes the time of day in UTC here (TZ unset)
            rel = ms - (t0 % 86400000)
            if (rel < -1000) rel += 86400000
            line = $0; sub(/^[^]]*\] /, "", line)
            if (!first++) printf "%8.1f  first log line: %s\n", rel, substr(line, 1, 100)
            if (line ~ /decoding ahead|full image decode|taken from the decode ahead|interface: |largest texture side|first frame:|stage 1:|Frame rendered|Frame prepared/)
                printf "%8.1f  %s\n", rel, substr(line, 1, 140)
        }' "$WORK/run.log" | awk '/Frame/ { if (++f > 4) next } { print }'
    echo "         libraries mapped at the first image: $(grep -o '/[^ ]*\.so[^ ]*' "$WORK/run.maps" | sort -u | wc -l)"
done
