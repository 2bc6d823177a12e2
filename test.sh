#!/usr/bin/env bash
# Installs what is missing, builds Ry Graph with its tests and benchmarks, and
# runs every test with CTest.
#   ./test.sh              the normal build in build/
#   ./test.sh --sanitize   the same tests under AddressSanitizer and
#                          UndefinedBehaviorSanitizer, in build-sanitize/
#   further arguments go to ctest (for example -R core_tst_numbertext)
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$RY_ROOT/scripts/setup.sh"

folder="$RY_ROOT/build"
options=(-DCMAKE_BUILD_TYPE=Release -DRY_SANITIZE=OFF)
ctest_arguments=()
for argument in "$@"; do
    case "$argument" in
        --sanitize)
            folder="$RY_ROOT/build-sanitize"
            options=(-DCMAKE_BUILD_TYPE=Debug -DRY_SANITIZE=ON -DRY_BUILD_BENCHMARKS=OFF)
            ;;
        *) ctest_arguments+=("$argument") ;;
    esac
done

ry_install_packages
ry_generate_locale
ry_build "$folder" "${options[@]}"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$RY_ROOT/tests/lsan.supp:fast_unwind_on_malloc=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
cd "$folder"
ctest --output-on-failure --parallel "$(nproc)" "${ctest_arguments[@]}"
