#!/usr/bin/env bash
# Draws the icons of the annotation editor's formatting row again into
# dialogs/Resources/FontCombo/ (the files the bundle
# dialogs/RyFontComboIcons.qrc names). Run it after changing the artwork in
# scripts/font-combo-icons/main.cpp, and commit the pictures it writes.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -O1 "$RY_ROOT/scripts/font-combo-icons/main.cpp" -o "$work/font-combo-icons" \
    $(pkg-config --cflags --libs Qt5Gui)
mkdir -p "$RY_ROOT/dialogs/Resources/FontCombo"
QT_QPA_PLATFORM=offscreen "$work/font-combo-icons" "$RY_ROOT/dialogs/Resources/FontCombo"
