# shellcheck shell=bash
# The Debian packages the game needs to build, run and test, and how to get the missing ones.
# Sourced by ./play and ./test.

COUNTER_RUSH_PACKAGES=(
    build-essential cmake pkg-config
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libsqlite3-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-quicksand
    python3
    clang-format
)

# Only the benchmarks need these: a virtual display for the windowed figures and GNU time for
# a whole session's peak memory (bench/run).
COUNTER_RUSH_BENCH_PACKAGES=(xvfb time)
# The fuzz targets (scripts/fuzz, CI) need clang and its libFuzzer and sanitizer runtimes.
COUNTER_RUSH_FUZZ_PACKAGES=(clang libclang-rt-dev)

package_installed() {
    dpkg -s "$1" 2>/dev/null | grep -q '^Status: install ok installed'
}

# Installs whichever of the packages (the game's unless others are named) are not installed yet
# (through sudo unless root).
install_missing_packages() {
    local wanted=("$@")
    [ ${#wanted[@]} -eq 0 ] && wanted=("${COUNTER_RUSH_PACKAGES[@]}")
    if ! command -v dpkg >/dev/null 2>&1; then
        echo "No dpkg here: make sure these are installed: ${wanted[*]}" >&2
        return 0
    fi
    local missing=() p
    for p in "${wanted[@]}"; do
        package_installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
}
