# Shared by the run and test commands: packages, build, a virtual multi-monitor desktop and a Wine server.
# Source it; it defines functions and sets nothing else until they are called.

KV_PACKAGES="cmake g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-x86-64-dev mingw-w64-i686-dev wine64 xvfb xserver-xephyr xdotool imagemagick x11-utils fonts-wine fonts-liberation googletest python3 zip"

# Installs the Debian packages that are missing (as root), or names the one command that would.
kv_ensure_packages() {
    local missing=() p
    for p in $KV_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run once:"
        echo "  sudo apt-get install -y ${missing[*]}"
        return 1
    fi
}

# Configures and builds one preset (windows-x64 or windows-x86).
kv_build() {
    local preset=$1
    cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset" -j "$(nproc)"
}

kv_free_display() {
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

# Starts Xvfb with a Xephyr inside it that shows two monitors side by side (or the screens given).
# Sets KV_DISPLAY (the Xephyr display the programs use) and KV_PIDS.
kv_start_desktop() {
    local screens=${1:-"-screen 1024x768 -screen 1280x1024"}
    local outer inner
    outer=$(kv_free_display 40)
    Xvfb ":$outer" -screen 0 2400x1100x24 -nolisten tcp >/dev/null 2>&1 &
    KV_PIDS="$! ${KV_PIDS:-}"
    kv_wait_for_display ":$outer" || return 1
    inner=$(kv_free_display $((outer + 1)))
    # shellcheck disable=SC2086
    DISPLAY=":$outer" Xephyr ":$inner" $screens +xinerama -extension RANDR -nolisten tcp >/dev/null 2>&1 &
    KV_PIDS="$! $KV_PIDS"
    kv_wait_for_display ":$inner" || return 1
    KV_DISPLAY=":$inner"
}

kv_wait_for_display() {
    local i
    for i in $(seq 1 100); do
        DISPLAY=$1 xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "X display $1 did not start" >&2
    return 1
}

# Starts a persistent Wine server for a prefix inside the build tree, detached from our pipes.
kv_start_wine() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    mkdir -p "$WINEPREFIX"
    /usr/lib/wine/wineserver64 -p </dev/null >"$WINEPREFIX.log" 2>&1
    DISPLAY=$KV_DISPLAY /usr/lib/wine/wine64 wineboot -i </dev/null >>"$WINEPREFIX.log" 2>&1
    kv_unmanaged_windows
}

# The virtual desktop has no window manager: Wine must not wait for one (two seconds at every hide).
kv_unmanaged_windows() {
    DISPLAY=$KV_DISPLAY /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
        </dev/null >>"$WINEPREFIX.log" 2>&1
}

kv_stop_all() {
    [ -n "${WINEPREFIX:-}" ] && /usr/lib/wine/wineserver64 -k >/dev/null 2>&1
    local pid
    for pid in ${KV_PIDS:-}; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    KV_PIDS=""
}
