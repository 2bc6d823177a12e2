#!/usr/bin/env bash
# Draws the icons of the main window again into app/Resources/ (the files
# app/RyWindowIcons.qrc names). Run it after changing
# scripts/window-icons/main.cpp, and commit the pictures it writes.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -O1 "$RY_ROOT/scripts/window-icons/main.cpp" -o "$work/window-icons" \
    $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/window-icons" "$RY_ROOT/app/Resources"
