#!/bin/bash
# first_image.sh PROGRAM [NAME [RUNS]] - time from the start of the program to its first
# image on screen, beside the bare Qt Quick viewer (bench_floorviewer: one window, one
# picture, nothing else), through the shared viewer bench: a private Xvfb 1920x1080 with
# matchbox, the centre of the screen watched for the image's colour, one warm-up run
# and RUNS (5) measured ones. For each image the program's runs come first, the bare
# window's right after them, so that both meet the same load; the table at the end
# gives the medians and program ÷ bare.
#
# TESTS (default plasma24,png12,jpeg96,small1) names the viewer bench's images; next10
# (the next image) is timed for the program only, as the bare window cannot step.
# FLOOR names the bare viewer (default bench_floorviewer beside PROGRAM, in bench/ of
# its build: configure that build with -DLUMENTO_BUILD_BENCH=ON). The viewer bench lives
# read-only in the shared folder (VIEWER_BENCH, default /work/shared/bench/viewer-bench;
# its probe needs libx11-dev and libxtst-dev); it is copied into WORK (default
# ~/.cache/lumento-first-image), where its probe is built, its images made once and the
# results kept under results/NAME and results/NAME-bare. On a shared machine pin it to
# a few processors (taskset -c 12-14 first_image.sh ...); children inherit it.
set -euo pipefail
[[ $# -ge 1 ]] || { echo "usage: $0 PROGRAM [NAME [RUNS]]" >&2; exit 2; }
PROGRAM=$(realpath "$1")
NAME=${2:-$(basename "$PROGRAM")}
RUNS=${3:-5}
TESTS=${TESTS:-plasma24,png12,jpeg96,small1}
FLOOR=${FLOOR:-$(dirname "$PROGRAM")/bench/bench_floorviewer}
SRC=${VIEWER_BENCH:-/work/shared/bench/viewer-bench}
WORK=${WORK:-$HOME/.cache/lumento-first-image}
[[ -x $PROGRAM ]] || { echo "$PROGRAM is not a program" >&2; exit 2; }
[[ -x $FLOOR ]] || { echo "no bare viewer at $FLOOR (build bench_floorviewer, or name it in FLOOR)" >&2; exit 2; }
[[ -x $SRC/viewer-bench.sh ]] || { echo "no viewer bench at $SRC" >&2; exit 2; }
FLOOR=$(realpath "$FLOOR")

mkdir -p "$WORK/bench"
cp -r "$SRC/." "$WORK/bench/"
chmod -R u+w "$WORK/bench"
mkdir -p "$WORK/images"
# a fresh home for every program: the warm-up run makes its configuration; the wizard
# is skipped, as a user who has been through it would start
rm -rf "$WORK/results/$NAME" "$WORK/results/$NAME-bare"
for t in ${TESTS//,/ }; do
    "$WORK/bench/viewer-bench.sh" --name "$NAME" --wm matchbox --tests "$t" --runs "$RUNS" \
        --images "$WORK/images" --out "$WORK/results/$NAME" -- "$PROGRAM" --skip-wizard {} >/dev/null
    [[ $t == next10 ]] && continue
    "$WORK/bench/viewer-bench.sh" --name "$NAME-bare" --wm matchbox --tests "$t" --runs "$RUNS" \
        --images "$WORK/images" --out "$WORK/results/$NAME-bare" -- "$FLOOR" {} >/dev/null
done

python3 - "$WORK/results/$NAME" "$WORK/results/$NAME-bare" "$TESTS" "$RUNS" <<'EOF'
import glob, os, re, statistics, sys
prog, bare, tests, runs = sys.argv[1], sys.argv[2], sys.argv[3].split(","), sys.argv[4]

def values(d, test, key):
    vals = []
    for p in glob.glob(os.path.join(d, "raw", test + "-*.txt")):
        if p.endswith("-0.txt"):
            continue
        kv = dict(l.rstrip("\n").split("=", 1) for l in open(p) if "=" in l)
        if key == "step":
            vals += [float(v) for k, v in kv.items() if re.fullmatch(r"step\d+_ms", k) and v not in ("", "-1")]
        elif kv.get(key) not in (None, "", "-1"):
            vals.append(float(kv[key]))
    return vals

def med(vals):
    return statistics.median(vals) if vals else None

def ms(v):
    return "-" if v is None else f"{v:.0f}"

print(f"median of {runs} runs, ms from the start (next10: per step); load {open('/proc/loadavg').read().split()[0]}")
print(f"| image | program | bare window | program ÷ bare | program peak MB |")
print(f"|---|---|---|---|---|")
for t in tests:
    p = med(values(prog, t, "step" if t == "next10" else "first_ms"))
    b = None if t == "next10" else med(values(bare, t, "first_ms"))
    hwm = med(values(prog, t, "hwm_kb"))
    ratio = f"{p / b:.2f}" if p is not None and b else "-"
    print(f"| {t} | {ms(p)} | {ms(b)} | {ratio} | {ms(hwm / 1024 if hwm else None)} |")
EOF
