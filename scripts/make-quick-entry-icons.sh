#!/usr/bin/env bash
# Draws the three axis-preset pictures of the quick-entry page again into
# dialogs/Resources/QuickEntry/ (the files the bundle
# dialogs/RyQuickEntryIcons.qrc names). Run it after changing the artwork in
# scripts/quick-entry-icons/main.cpp, and commit the pictures it writes.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
g++ -std=c++17 -fPIC -O1 "$RY_ROOT/scripts/quick-entry-icons/main.cpp" -o "$work/quick-entry-icons" \
    $(pkg-config --cflags --libs Qt5Gui)
QT_QPA_PLATFORM=offscreen "$work/quick-entry-icons" "$RY_ROOT/dialogs/Resources/QuickEntry"
