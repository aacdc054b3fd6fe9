#!/bin/bash
# first_image.sh PROGRAM [NAME [RUNS]] - time from the start of the program to its first
# image on screen, for a 24 MP photo-like JPEG (plasma24) and a 64x64 PNG alone in its
# folder (small1), through the shared viewer bench: a private Xvfb 1920x1080 with
# matchbox, the centre of the screen watched for the image's colour, one warm-up run
# and RUNS (5) measured ones. The viewer bench lives read-only in the shared folder
# (VIEWER_BENCH, default /work/shared/bench/viewer-bench); it is copied into WORK
# (default ~/.cache/lumento-first-image), where its probe is built, its images made
# once and the results kept under results/NAME. Run by hand, on an otherwise idle
# machine, before and after a change, with the same RUNS.
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 PROGRAM [NAME [RUNS]]" >&2; exit 2; }
PROGRAM=$(realpath "$1")
NAME=${2:-$(basename "$PROGRAM")}
RUNS=${3:-5}
SRC=${VIEWER_BENCH:-/work/shared/bench/viewer-bench}
WORK=${WORK:-$HOME/.cache/lumento-first-image}
[[ -x $PROGRAM ]] || { echo "$PROGRAM is not a program" >&2; exit 2; }
[[ -x $SRC/viewer-bench.sh ]] || { echo "no viewer bench at $SRC" >&2; exit 2; }

mkdir -p "$WORK/bench"
cp -r "$SRC/." "$WORK/bench/"
chmod -R u+w "$WORK/bench"
mkdir -p "$WORK/images"
# a fresh home for every program: the warm-up run makes its configuration; the wizard
# is skipped, as a user who has been through it would start
rm -rf "$WORK/results/$NAME"
"$WORK/bench/viewer-bench.sh" --name "$NAME" --wm matchbox --tests plasma24,small1 --runs "$RUNS" \
    --images "$WORK/images" --out "$WORK/results/$NAME" -- "$PROGRAM" --skip-wizard {}
