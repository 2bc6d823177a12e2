#!/usr/bin/env bash
# The whole process of the headless picture path: the time from starting
# Ry Graph with OLEUPDATE to its end (hyperfine) and its peak memory
# (/usr/bin/time -v), against gnuplot drawing the same page to a PNG from
# bench/oleupdate.gp. Not run by CTest; run it by hand after a build, on a
# quiet machine:
#
#     bench/bench_oleupdate.sh                   # 20 timed runs per row
#     bench/bench_oleupdate.sh --runs 50 --build path/to/build
#
# Rows: the one-page document of bench/make_oleupdate_document.cpp at the
# export resolutions 96 (a 1000 x 800 picture), 300 and 1200, a ten-page
# document at 96, and gnuplot (pngcairo, 1000 samples, 1000 x 800).
# The program runs offscreen at a logical 96 dots per inch, with a temporary
# folder and a settings folder of its own (update check off). Medians are
# printed, with the target: Ry Graph at 96 no slower than gnuplot.
#
# hyperfine, gnuplot-nox and time are installed when missing (only here:
# run.sh and test.sh never need them).
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$RY_ROOT/scripts/setup.sh"

build="$RY_ROOT/build"
runs=20
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs="$2"; shift 2 ;;
        --build) build="$(cd "$2" && pwd)"; shift 2 ;;
        *) echo "usage: $0 [--runs N] [--build folder]" >&2; exit 2 ;;
    esac
done
program="$build/app/rygraph"
maker="$build/bench/make_oleupdate_document"
for file in "$program" "$maker"; do
    if [ ! -x "$file" ]; then
        echo "$file is missing: build first (cmake --build $build)" >&2
        exit 1
    fi
done

ry_install_packages hyperfine gnuplot-nox time

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/temp" "$work/config/Malvor" "$work/results"
settings="$work/config/Malvor/Ry Graph 6.ini"
export TMPDIR="$work/temp/" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96

# set_resolution <dots per inch>: the export resolution of the next rows.
set_resolution() {
    printf '[Updates]\nCheckForUpdates=false\n\n[BaseDoc]\nexportResolution=%s\n' "$1" >"$settings"
}

set_resolution 96
"$maker" "$work/temp/one.temp" 1
"$maker" "$work/temp/ten.temp" 10

# peak_memory <runs> <command...>: the median of the peak resident sets, in
# kilobytes.
peak_memory() {
    local count="$1"
    shift
    local i
    for ((i = 0; i < count; i++)); do
        /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ { print $2 }'
    done | sort -n | awk '{ value[NR] = $1 } END { print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2 }'
}

# row <label> <command...>: times the command and measures its memory.
rows=()
row() {
    local label="$1"
    shift
    local json="$work/results/${#rows[@]}.json"
    hyperfine --style basic --warmup 2 --runs "$runs" --export-json "$json" --command-name "$label" \
        "$(printf '%q ' "$@")" >&2
    local memory
    memory="$(peak_memory 5 "$@")"
    rows+=("$json|$memory")
}

# rygraph_row <label> <resolution> <document name>
rygraph_row() {
    set_resolution "$2"
    rm -f "$work/temp/\\$3.bmp"
    "$program" OLEUPDATE "$3"
    local picture="$work/temp/\\$3.bmp"
    if [ ! -s "$picture" ]; then
        echo "Ry Graph wrote no picture for $1" >&2
        exit 1
    fi
    echo "$1: $(file -b "$picture")" >&2
    row "$1" "$program" OLEUPDATE "$3"
}

rygraph_row "Ry Graph, 96 dpi (1000 x 800)" 96 one
cp "$work/temp/\\one.bmp" "$work/results/rygraph-96.bmp"
rygraph_row "Ry Graph, 300 dpi" 300 one
rygraph_row "Ry Graph, 1200 dpi" 1200 one
rygraph_row "Ry Graph, 10 pages, 96 dpi" 96 ten
gnuplot -e "output='$work/results/gnuplot.png'" "$RY_ROOT/bench/oleupdate.gp"
echo "gnuplot: $(file -b "$work/results/gnuplot.png")" >&2
row "gnuplot 5.4, pngcairo 1000 x 800" gnuplot -e "output='$work/results/gnuplot.png'" "$RY_ROOT/bench/oleupdate.gp"

# Both pictures are kept for a look.
keep="$build/test-output"
mkdir -p "$keep"
cp "$work/results/rygraph-96.bmp" "$keep/bench-oleupdate-rygraph.bmp"
cp "$work/results/gnuplot.png" "$keep/bench-oleupdate-gnuplot.png"

python3 - "$runs" "${rows[@]}" <<'PYTHON'
import json
import sys

runs = sys.argv[1]
results = []
for entry in sys.argv[2:]:
    path, memory = entry.split("|")
    with open(path) as file:
        result = json.load(file)["results"][0]
    results.append((result["command"], result["median"], result["min"], result["max"], float(memory)))
print()
print(f"Whole process, {runs} runs each: median wall time (min..max) and median peak resident set")
for name, median, low, high, memory in results:
    print(f"  {name:34s} {median * 1000:8.1f} ms  ({low * 1000:.1f}..{high * 1000:.1f})  {memory / 1024:7.1f} MB")
ours = results[0][1]
gnuplot = results[-1][1]
verdict = "met" if ours <= gnuplot else f"missed by {(ours / gnuplot - 1) * 100:.0f} %"
print(f"Target (Ry Graph at 96 dpi no slower than gnuplot): {verdict} ({ours / gnuplot:.2f} x gnuplot's time)")
PYTHON
