#!/usr/bin/env bash
# Draws the pictures of typeset notation again with the program's own
# equation engine, into the files the resource bundles name (the option
# pages' equation/options/RyOptionPictures.qrc and the interview pages'
# equation/options/RyInterviewPictures.qrc). Run it after changing the
# typesetting or the pictures in scripts/equation-pictures/, and commit the
# pictures it writes; the tests fail while a committed picture differs from
# its drawing.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$RY_ROOT/scripts/setup.sh"

ry_install_packages
RY_BUILD_TARGET=ry_equation_pictures ry_build "$RY_ROOT/build" -DCMAKE_BUILD_TYPE=Release -DRY_SANITIZE=OFF
QT_QPA_PLATFORM=offscreen "$RY_ROOT/build/tests/equation/options/ry_equation_pictures" \
    "$RY_ROOT/equation/options/RyOptionPictures.qrc" "$RY_ROOT/equation/options/RyInterviewPictures.qrc" \
    "$RY_ROOT/dialogs/RyEquationHelperIcons.qrc"
