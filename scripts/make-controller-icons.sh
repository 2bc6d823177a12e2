#!/usr/bin/env bash
# Draws the icons of the constant controller panel again into app/Resources/
# (the files app/RyControllerIcons.qrc names). Run it after changing
# scripts/controller-icons/main.cpp, and commit the pictures it writes.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -O1 "$RY_ROOT/scripts/controller-icons/main.cpp" -o "$work/controller-icons" \
    $(pkg-config --cflags --libs Qt5Gui)
"$work/controller-icons" "$RY_ROOT/app/Resources"
