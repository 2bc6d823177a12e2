#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages that are
# missing, generates the decimal-comma locale the tests use, and configures
# and builds one build folder. Sourced, not run.

RY_PACKAGES=(build-essential cmake ninja-build ccache qtbase5-dev libqt5svg5-dev
             qt5-image-formats-plugins mathomatic fonts-liberation fonts-dejavu-core poppler-utils
             fonts-dejavu-extra fonts-crosextra-caladea fonts-urw-base35 xvfb xauth locales
             libbenchmark-dev libmuparser-dev libboost-dev clang-format-14
             libxml2-utils w3c-sgml-lib nodejs libjs-katex xdotool imagemagick fonts-symbola openbox x11-utils)

ry_as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null 2>&1; then
        sudo "$@"
    else
        echo "Ry Graph set-up: '$*' needs root and sudo is not available." >&2
        return 1
    fi
}

# ry_install_packages [package...]
# Installs the packages that are missing: the ones named, else RY_PACKAGES.
ry_install_packages() {
    local wanted=("$@")
    if [ ${#wanted[@]} -eq 0 ]; then
        wanted=("${RY_PACKAGES[@]}")
    fi
    local missing=()
    local package
    for package in "${wanted[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Ry Graph set-up: installing ${missing[*]}"
        ry_as_root apt-get update -q || return 1
        ry_as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
            "${missing[@]}" || return 1
    fi
}

# Number texts depend on the locale; the tests run a second time under a
# locale whose decimal sign is a comma.
ry_generate_locale() {
    if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
        echo "Ry Graph set-up: generating the de_DE.UTF-8 locale"
        if [ -f /etc/locale.gen ] && grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen; then
            ry_as_root sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
        elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
            echo 'de_DE.UTF-8 UTF-8' | ry_as_root tee -a /etc/locale.gen >/dev/null
        fi
        ry_as_root locale-gen >/dev/null || return 1
    fi
}

# ry_build <build folder> [cmake options...]
# RY_BUILD_TARGET, when set, names the one target to build (default: all).
ry_build() {
    local folder="$1"
    shift
    local generator=()
    if command -v ninja >/dev/null 2>&1; then
        generator=(-G Ninja)
    fi
    if [ ! -f "$folder/CMakeCache.txt" ]; then
        cmake -S "$RY_ROOT" -B "$folder" "${generator[@]}" "$@" || return 1
    else
        cmake "$folder" "$@" >/dev/null || return 1
    fi
    # The moc step of CMake 3.25 with Ninja only reruns when a header it saw
    # before changes, so a header added by a merge is never scanned. Let it
    # look again every time: it regenerates only what changed.
    find "$folder" -path '*_autogen/timestamp' -delete 2>/dev/null || true
    local target=()
    if [ -n "${RY_BUILD_TARGET:-}" ]; then
        target=(--target "$RY_BUILD_TARGET")
    fi
    cmake --build "$folder" --parallel "$(nproc)" "${target[@]}"
}
