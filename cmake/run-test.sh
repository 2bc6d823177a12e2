#!/bin/sh
# Runs one test executable with its own empty settings folder, so that no test
# reads or writes the user's settings and no test sees another's.
settings=$(mktemp -d "${TMPDIR:-/tmp}/ry-test-settings.XXXXXX") || exit 1
XDG_CONFIG_HOME="$settings"
export XDG_CONFIG_HOME
"$@"
status=$?
rm -rf "$settings"
exit $status
