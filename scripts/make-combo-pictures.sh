#!/usr/bin/env bash
# Draws the pictures of the style combo boxes again, with the program's own
# painters, into widgets/Resources/Combos/ (the files the resource bundle
# widgets/RyCombos.qrc names). Run it after changing a marker painter or the
# artwork in scripts/combo-pictures/, and commit the pictures it writes; the
# widgets tests fail while a committed picture differs from its drawing.
set -euo pipefail
RY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$RY_ROOT/scripts/setup.sh"

ry_install_packages
RY_BUILD_TARGET=ry_combo_pictures ry_build "$RY_ROOT/build" -DCMAKE_BUILD_TYPE=Release -DRY_SANITIZE=OFF
QT_QPA_PLATFORM=offscreen "$RY_ROOT/build/tests/widgets/ry_combo_pictures" "$RY_ROOT/widgets/RyCombos.qrc"
