# shellcheck shell=bash
# Shared by the scripts in scripts/; sourced, never run.

set -euo pipefail

# The repository root, whatever folder the script was started from.
MEP_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd "$MEP_ROOT"

# What every build needs; ccache and mold only make it faster, and the build uses them when present.
MEP_BUILD_PACKAGES=(cmake ninja-build g++ pkg-config ccache mold
    libgtest-dev libgmock-dev libpugixml-dev libutf8proc-dev zlib1g-dev)

mep_say() {
    printf '%s: %s\n' "$(basename "$0")" "$*" >&2
}

mep_fail() {
    mep_say "$*"
    exit 1
}

# Prints those of the given Debian packages that are not installed.
mep_missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$'; then
            printf '%s\n' "$package"
        fi
    done
}

# Installs those of the given Debian packages that are missing, through sudo when not root. The package
# lists are refreshed once, and only when something has to be installed.
mep_require_packages() {
    if ! command -v dpkg-query >/dev/null; then
        mep_say "not a Debian system: make sure these are installed: $*"
        return 0
    fi
    local missing
    mapfile -t missing < <(mep_missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi

    local sudo=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || mep_fail "missing packages and no sudo to install them: ${missing[*]}"
        sudo=(sudo)
    fi
    mep_say "installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
}

# Configures the given preset and builds it.
mep_build() {
    local preset="$1"
    cmake --preset "$preset"
    cmake --build --preset "$preset"
}
