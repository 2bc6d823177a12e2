#!/usr/bin/env bash
# Draws the pictures of the first-start interview again, with the program's
# own page painting, into dialogs/Resources/ (the files the resource bundles
# dialogs/RyGTech.qrc and dialogs/RyATech.qrc name). Run it after changing the
# fixtures in scripts/interview-pictures/ and commit the pictures it writes.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$RY_ROOT/scripts/setup.sh"

ry_install_packages
RY_BUILD_TARGET=ry_interview_pictures ry_build "$RY_ROOT/build" -DCMAKE_BUILD_TYPE=Release -DRY_SANITIZE=OFF
QT_QPA_PLATFORM=offscreen "$RY_ROOT/build/tests/dialogs/ry_interview_pictures" \
    "$RY_ROOT/dialogs/RyGTech.qrc" "$RY_ROOT/dialogs/RyATech.qrc"
