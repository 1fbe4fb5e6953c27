# shellcheck shell=bash
# The browser build's tools and steps, shared by ./play --web, ./test and the web test itself.
# Needs ROOT set to the repository. Sourced after scripts/deps.sh.

# fonttools cuts the font down for the page (Debian's python3 runs it).
COUNTER_RUSH_WEB_PACKAGES=(emscripten chromium python3-fonttools)
# Debian's Emscripten runs its tools with node and finds its modules only through this.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

# Emscripten and chromium from Debian, npm if there is none, playwright-core from npm (it
# drives Debian's chromium; it downloads no browser of its own).
install_web_tools() {
    local missing=() p as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    for p in "${COUNTER_RUSH_WEB_PACKAGES[@]}"; do
        package_installed "$p" || missing+=("$p")
    done
    command -v npm >/dev/null 2>&1 || missing+=(npm)
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing missing packages: ${missing[*]}"
        "${as_root[@]}" apt-get update
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    fi
    # The pinned versions (playwright-core's is the last that runs on Debian 12's Node 18;
    # lighthouse measures the page as the figures in the README were measured), replacing any
    # other.
    local tool pinned installed
    for tool in playwright-core lighthouse; do
        pinned=$(sed -n "s/.*\"$tool\": \"\([^\"]*\)\".*/\1/p" "$ROOT/app/web/package.json")
        installed=$(sed -n 's/^  "version": "\([^"]*\)".*/\1/p' \
            "$ROOT/app/web/node_modules/$tool/package.json" 2>/dev/null || true)
        if [ "$installed" != "$pinned" ]; then
            (cd "$ROOT/app/web" && npm ci --no-audit --no-fund --loglevel=error)
            break
        fi
    done
}

# Optional arguments: targets (default: the page).
build_web() {
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    (cd "$ROOT" && cmake --preset web >/dev/null &&
        cmake --build --preset web -j"$(nproc)" "${targets[@]}")
}
