#!/usr/bin/env bash
# Checks that every '#include "folder/..."' of the library folders and app/
# keeps to the layer rules, and names file and line of each that does not.
#
#   check-includes.sh <source root>    check the tree; exit 1 on a broken rule
#   check-includes.sh --self-test      plant wrong includes in a scratch tree
#                                      and check that each one is caught
#
# An include belongs to the longest folder its path starts with, so
# "equation/options/X.h" is in equation/options/, not equation/.
# tests/, bench/ and fuzz/ are exempt: a test or benchmark reaches across
# layers on purpose (a function test builds an axis by hand, a benchmark
# links everything).
set -u

# The folders that make up the graph library. Inside it every folder may
# include the others, except function/: a function object holds its plane,
# display lists and points of interest, so function/ includes from the other
# graph folders only the headers of those types. A new one is a decision to
# write down here. The graph library links the equation export (an
# annotation writes its text in the export formats) but, like every folder
# but app/ and dialogs/, reaches it only through the operations that
# equation/ headers declare, never through an equation/export/ header.
graph_folders="function plot canvas overlays annotation"
function_may_include="plot/RyPlane5.h plot/RyDisplayList.h plot/RyPointOfInterest.h"

checked_folders="core equation equation/export equation/options $graph_folders widgets dialogs app"

# The folder an include path belongs to, or nothing for paths of no folder.
folder_of_path() {
    local path="$1" best="" f
    for f in $checked_folders; do
        case "$path" in
        "$f"/*) if [ ${#f} -gt ${#best} ]; then best="$f"; fi ;;
        esac
    done
    printf '%s' "$best"
}

is_graph() {
    case " $graph_folders " in *" $1 "*) return 0 ;; esac
    return 1
}

# What a folder may include, by the folder the included header belongs to.
allowed() {
    local from="$1" to="$2" header="$3"
    case "$from" in
    core) [ "$to" = core ] ;;
    equation) [ "$to" = core ] || [ "$to" = equation ] ;;
    equation/export) [ "$to" = core ] || [ "$to" = equation ] || [ "$to" = equation/export ] ;;
    widgets) [ "$to" = core ] || [ "$to" = equation ] || [ "$to" = widgets ] ;;
    equation/options)
        [ "$to" = core ] || [ "$to" = equation ] || [ "$to" = widgets ] || [ "$to" = equation/options ] ;;
    dialogs) [ "$to" != app ] ;;
    app) return 0 ;;
    *)
        if is_graph "$from"; then
            if [ "$to" = core ] || [ "$to" = equation ] || [ "$to" = "$from" ]; then
                return 0
            fi
            is_graph "$to" || return 1
            if [ "$from" = function ]; then
                case " $function_may_include " in *" $header "*) return 0 ;; esac
                return 1
            fi
            return 0
        fi
        return 1
        ;;
    esac
}

check_tree() {
    local root="$1" failures=0 file from line header to
    for from in $checked_folders; do
        [ -d "$root/$from" ] || continue
        for file in "$root/$from"/*.h "$root/$from"/*.cpp; do
            [ -f "$file" ] || continue
            while IFS=: read -r line header; do
                to=$(folder_of_path "$header")
                [ -n "$to" ] || continue
                if ! allowed "$from" "$to" "$header"; then
                    echo "${file#"$root"/}:$line: $from/ may not include \"$header\""
                    failures=$((failures + 1))
                fi
            done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[^"]+"' "$file" |
                     sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
        done
    done
    if [ "$failures" -gt 0 ]; then
        echo "$failures include(s) break the layer rules"
        return 1
    fi
    return 0
}

self_test() {
    local scratch status=0
    scratch=$(mktemp -d "${TMPDIR:-/tmp}/ry-includes.XXXXXX") || return 1
    trap 'rm -rf "$scratch"' RETURN
    mkdir -p "$scratch"/{core,equation/options,equation/export,function,plot,annotation,widgets,dialogs,app}
    # Allowed: the check must stay quiet about these.
    printf '#include "core/RyPoint.h"\n' > "$scratch/equation/Good.h"
    printf '#include "plot/RyPlane5.h"\n#include "plot/RyPointOfInterest.h"\n' > "$scratch/function/Good.h"
    printf '#include "function/RyFunction5.h"\n#include "canvas/Anything.h"\n' > "$scratch/plot/Good.cpp"
    printf '#include "equation/options/RyX.h"\n#include "widgets/RyY.h"\n' > "$scratch/dialogs/Good.cpp"
    if ! check_tree "$scratch" >/dev/null; then
        echo "self-test: allowed includes were reported"
        check_tree "$scratch"
        return 1
    fi
    # Each planted fault alone must fail the check and be named.
    local planted=(
        "core/Bad.h:plot/RyPlane5.h"
        "equation/Bad.cpp:equation/options/RyX.h"
        "equation/export/Bad.cpp:widgets/RyY.h"
        "function/Bad.cpp:plot/RyAxis5.h"
        "function/Bad.h:overlays/RyMarkedPoint.h"
        "plot/Bad.cpp:widgets/RyColorButton.h"
        "plot/Bad.h:equation/export/RyZ.h"
        "annotation/Bad.cpp:equation/export/MarkupText.h"
        "widgets/Bad.cpp:function/RyFunction5.h"
        "dialogs/Bad.cpp:app/RyGraph5.h"
    )
    local entry file header output
    for entry in "${planted[@]}"; do
        file="${entry%%:*}"
        header="${entry#*:}"
        printf '// planted\n#include "%s"\n' "$header" > "$scratch/$file"
        output=$(check_tree "$scratch")
        if [ $? -eq 0 ] || ! grep -q "^$file:2: .*\"$header\"" <<< "$output"; then
            echo "self-test: $file including \"$header\" was not caught"
            status=1
        fi
        rm -f "$scratch/$file"
    done
    [ $status -eq 0 ] && echo "self-test: every planted include was caught"
    return $status
}

if [ "${1:-}" = "--self-test" ]; then
    self_test
    exit $?
fi
if [ $# -ne 1 ] || [ ! -d "$1" ]; then
    echo "usage: $0 <source root> | --self-test" >&2
    exit 2
fi
check_tree "$1"
