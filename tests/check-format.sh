#!/usr/bin/env bash
# Checks that the project's own C++ sources are formatted by the root
# .clang-format, with the clang-format of Debian 12 (version 14): another
# version formats some constructs differently.
#
#   check-format.sh <source root>    name every unformatted file; exit 1 if any
#   check-format.sh --self-test      plant an unformatted file in a scratch tree
#                                    and check that it is caught
set -u

find_clang_format() {
    local candidate
    for candidate in clang-format-14 clang-format; do
        if command -v "$candidate" >/dev/null 2>&1 &&
            "$candidate" --version 2>/dev/null | grep -q 'version 14\.'; then
            command -v "$candidate"
            return 0
        fi
    done
    return 1
}

# The project's own sources: every .h and .cpp below the source folders.
project_sources() {
    local root="$1" folder
    for folder in core equation function plot canvas overlays annotation widgets dialogs app tests bench fuzz; do
        [ -d "$root/$folder" ] && find "$root/$folder" -type f \( -name '*.cpp' -o -name '*.h' \)
    done | sort
}

check_tree() {
    local root="$1" tool failures=0 file
    tool=$(find_clang_format) || {
        echo "clang-format version 14 is not installed (Debian package clang-format-14)"
        return 2
    }
    # One run over all files; clang-format names each place it would change.
    local files=()
    mapfile -t files < <(project_sources "$root")
    [ ${#files[@]} -gt 0 ] || return 0
    while IFS= read -r file; do
        echo "${file#"$root"/}: not formatted (run: $tool -i ${file#"$root"/})"
        failures=$((failures + 1))
    done < <("$tool" --style=file --dry-run -Werror "${files[@]}" 2>&1 |
             sed -n -E 's/^(.+):[0-9]+:[0-9]+: error: code should be clang-formatted.*/\1/p' | sort -u)
    if [ "$failures" -gt 0 ]; then
        echo "$failures file(s) are not formatted"
        return 1
    fi
    return 0
}

self_test() {
    local root="$1" scratch output
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/ry-format.XXXXXX") || return 1
    trap 'rm -rf "$scratch"' RETURN
    cp "$root/.clang-format" "$scratch/"
    mkdir -p "$scratch/core"
    printf 'int twice(int x)\n{\n    return 2 * x;\n}\n' > "$scratch/core/Formatted.cpp"
    if ! check_tree "$scratch" >/dev/null; then
        echo "self-test: a formatted file was reported"
        return 1
    fi
    printf 'int  twice( int x ) { return 2*x; }\n' > "$scratch/core/Planted.cpp"
    output=$(check_tree "$scratch")
    if [ $? -ne 1 ] || ! grep -q '^core/Planted.cpp: not formatted' <<< "$output"; then
        echo "self-test: the planted unformatted file was not caught"
        return 1
    fi
    echo "self-test: the planted unformatted file was caught"
    return 0
}

if [ "${1:-}" = "--self-test" ] && [ $# -eq 2 ]; then
    self_test "$2"
    exit $?
fi
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 <source root> | --self-test <source root>" >&2
    exit 2
fi
check_tree "$1"
