#!/usr/bin/env bash
# Records what `mathomatic` prints for one command line, the way the session
# sends it (the line, "version status", then the sentinel), after some set-up
# lines. Usage: record.sh name "command" [set-up line ...]
set -euo pipefail
name="$1"; command="$2"; shift 2
{
    printf 'set no display2d\nset special_variable_characters \\[]\n'
    for line in "$@"; do printf '%s\n' "$line"; done
    printf 'echo @@START@@\n%s\nversion status\necho @@END@@\n' "$command"
} | mathomatic -q -r -t -u -s 4 2>&1 | sed -n '/^@@START@@$/,/^@@END@@$/p' | sed '1d;$d' > "$(dirname "$0")/$name.txt"
