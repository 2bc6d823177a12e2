#!/usr/bin/env bash
# Installs what is missing, builds Ry Graph and starts it. Arguments go to the program.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$RY_ROOT/scripts/setup.sh"

ry_install_packages
RY_BUILD_TARGET=rygraph ry_build "$RY_ROOT/build" -DCMAKE_BUILD_TYPE=Release

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "Ry Graph is built, but there is no display to show it on." >&2
    echo "Start it on a virtual display instead:  xvfb-run -a ./run.sh${*:+ $*}" >&2
    exit 1
fi
exec "$RY_ROOT/build/app/rygraph" "$@"
