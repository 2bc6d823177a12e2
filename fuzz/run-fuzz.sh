#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz/, and runs one of them.
#
#   fuzz/run-fuzz.sh [--install] [--decimal-comma] <target> [seconds]
#                                                     build, then fuzz for
#                                                     `seconds` (default 60),
#                                                     in C.UTF-8 or, with
#                                                     --decimal-comma, in
#                                                     de_DE.UTF-8
#   fuzz/run-fuzz.sh [--install] --build              build every target only
#   fuzz/run-fuzz.sh --list                           name the targets
#
# An input that runs longer than RY_FUZZ_TIMEOUT seconds (default 10) is
# reported as a finding; a loaded machine may need more.
# --install first installs what is missing: the project's own Debian packages
# and clang-14 with its libFuzzer and sanitizer runtimes (libclang-rt-14-dev).
# A target is a file fuzz/fuzz_<target>.cpp. Each run starts from the seeds
# its target writes (build-fuzz/fuzz-seeds/<target>), the inputs kept in
# fuzz/seeds/<target> and the corpus of earlier runs
# (build-fuzz/fuzz-corpus/<target>, which grows); an input that fails is
# saved as build-fuzz/fuzz-findings/<target>-crash-..., which a plain driver
# replays: build-fuzz/fuzz/fuzz_<target>_replay FILE under the sanitizers,
# build/fuzz/fuzz_<target>_replay FILE in the normal build.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$RY_ROOT/scripts/setup.sh"

usage() {
    sed -n '2,24p' "${BASH_SOURCE[0]}" | sed 's/^# \{0,1\}//' >&2
    exit 2
}

targets() {
    local source
    for source in "$RY_ROOT"/fuzz/fuzz_*.cpp; do
        source="$(basename "$source" .cpp)"
        echo "${source#fuzz_}"
    done
}

install=false
build_only=false
locale=C.UTF-8
target=""
seconds=60
while [ $# -gt 0 ]; do
    case "$1" in
        --install) install=true ;;
        --build) build_only=true ;;
        --decimal-comma) locale=de_DE.UTF-8 ;;
        --list) targets; exit 0 ;;
        -h|--help) usage ;;
        -*) usage ;;
        *)
            if [ -z "$target" ]; then target="$1"
            elif [[ "$1" =~ ^[0-9]+$ ]]; then seconds="$1"
            else usage
            fi
            ;;
    esac
    shift
done
if ! $build_only; then
    [ -n "$target" ] || usage
    known="$(targets)"
    if ! grep -qx -- "$target" <<< "$known"; then
        echo "No fuzz target '$target'; there are: $(tr '\n' ' ' <<< "$known")" >&2
        exit 2
    fi
fi

if $install; then
    RY_PACKAGES+=(clang-14 libclang-rt-14-dev)
    ry_install_packages
fi
if ! command -v clang++-14 >/dev/null 2>&1 ||
    [ -z "$(ls /usr/lib/llvm-14/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a 2>/dev/null)" ]; then
    echo "clang-14 with libFuzzer is not installed: run again with --install" >&2
    exit 1
fi

folder="$RY_ROOT/build-fuzz"
RY_BUILD_TARGET=ry_fuzzers CC=clang-14 CXX=clang++-14 \
    ry_build "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRY_FUZZ=ON -DRY_SANITIZE=OFF \
    -DRY_BUILD_BENCHMARKS=OFF
$build_only && exit 0

export QT_QPA_PLATFORM=offscreen LC_ALL="$locale" LANG="$locale"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$RY_ROOT/tests/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
settings="$(mktemp -d "${TMPDIR:-/tmp}/ry-fuzz-settings.XXXXXX")"
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME="$settings"

seeds="$folder/fuzz-seeds/$target"
corpus="$folder/fuzz-corpus/$target"
findings="$folder/fuzz-findings"
rm -rf "$seeds"
mkdir -p "$corpus" "$findings"
"$folder/fuzz/fuzz_${target}_replay" --write-seeds "$seeds"
kept=()
if [ -d "$RY_ROOT/fuzz/seeds/$target" ]; then
    kept=("$RY_ROOT/fuzz/seeds/$target")
fi
options=()
# The dictionary holds typed entries; records and documents are binary.
if [ "$target" != records ] && [ "$target" != document ]; then
    options+=(-dict="$RY_ROOT/fuzz/entry.dict")
fi
if [ "$target" = compile ]; then
    # The algebra answers and the kept compile are remembered on purpose, so
    # nearly every entry leaves memory behind, and the leak check after each
    # would cost ten times the compile.
    options+=(-detect_leaks=0)
fi
"$folder/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout="${RY_FUZZ_TIMEOUT:-10}" -rss_limit_mb=4096 \
    -artifact_prefix="$findings/$target-" -print_final_stats=1 "${options[@]}" "$corpus" "$seeds" "${kept[@]}"
