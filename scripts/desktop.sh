# Shared by the run, test and benchmark commands: packages, build, a virtual desktop, one Wine prefix.
# Source it; it defines functions and sets nothing else until they are called.

KV_PACKAGES="cmake g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-x86-64-dev mingw-w64-i686-dev wine64 xvfb xserver-xephyr xdotool imagemagick x11-utils fonts-wine fonts-liberation googletest python3 zip"
KV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KV_WINE=/usr/lib/wine/wine64
KV_WINESERVER=/usr/lib/wine/wineserver64

# One line before each step that takes more than a few seconds: what, and about how long.
kv_say() {
    printf '\n== %s\n' "$*"
}

# Installs the Debian packages that are missing (as root), or names the one command that would.
kv_ensure_packages() {
    local missing=() p
    for p in $KV_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        kv_say "Installing ${#missing[@]} missing packages (a few minutes): ${missing[*]}"
        apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
    else
        echo "Missing packages. Run once:"
        echo "  sudo apt-get install -y ${missing[*]}"
        return 1
    fi
}

# Configures and builds one preset (windows-x64 or windows-x86): the targets named, or all of them.
kv_build() {
    local preset=$1 t targets=()
    shift
    for t in "$@"; do targets+=(--target "$t"); done
    if [ ! -f "$KV_ROOT/build/$preset/CMakeCache.txt" ]; then
        kv_say "Configuring the $preset build (about 10 s)"
    fi
    (cd "$KV_ROOT" && cmake --preset "$preset" >/dev/null) || return 1
    if [ $# -eq 0 ]; then
        kv_say "Building everything of $preset: program, tests, benchmarks (5-10 minutes the first time, seconds after)"
    else
        kv_say "Building $* for $preset (1-2 minutes the first time, seconds after)"
    fi
    (cd "$KV_ROOT" && cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}")
}

kv_free_display() {
    local n=$1
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    echo "$n"
}

# X servers and Wine run in sessions of their own, so that Ctrl+C in the terminal reaches only the script,
# which then ends the program in order.

# Starts Xvfb with a Xephyr inside it that shows two monitors side by side (or the screens given).
# Sets KV_DISPLAY (the Xephyr display the programs use) and KV_PIDS.
kv_start_desktop() {
    local screens=${1:-"-screen 1024x768 -screen 1280x1024"}
    local outer inner
    outer=$(kv_free_display 40)
    setsid Xvfb ":$outer" -screen 0 2400x1100x24 -nolisten tcp >/dev/null 2>&1 &
    KV_PIDS="$! ${KV_PIDS:-}"
    kv_wait_for_display ":$outer" || return 1
    inner=$(kv_free_display $((outer + 1)))
    # shellcheck disable=SC2086
    DISPLAY=":$outer" setsid Xephyr ":$inner" $screens +xinerama -extension RANDR -nolisten tcp >/dev/null 2>&1 &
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

# The build tree's one Wine prefix, used by the run, the tests and the benchmark.
kv_prefix() {
    echo "$KV_ROOT/build/windows-x64/wineprefix"
}

# A twin of the prefix for the tests that bring a desktop of their own (and so a Wine server of their own):
# the large files are hard links into the prefix, the small ones that Wine rewrites are copies.
kv_twin_prefix() {
    echo "${WINEPREFIX:-$(kv_prefix)}-twin"
}

# The environment of every Wine start: quiet, no Mono or Gecko prompt, and no menu builder, which would
# write start-menu entries and icons into the home directory.
kv_wine_env() {
    export WINEPREFIX=${1:-$(kv_prefix)} WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    # Lets qemu run 32-bit Wine at a usable speed where it takes over 32-bit programs; ignored otherwise.
    export QEMU_RESERVED_VA=0x82000000
}

# Starts a persistent Wine server with its services on $KV_DISPLAY (or $DISPLAY), detached from our pipes,
# preparing the prefix first if this build tree has none yet.
kv_start_wine() {
    kv_wine_env "${1:-}"
    local display=${KV_DISPLAY:-${DISPLAY:-}}
    # A prefix prepared while 32-bit programs could not run lacks its 32-bit side: prepared again once they can.
    if [ ! -f "$WINEPREFIX/.kvintra-prepared" ] ||
        { ! grep -qx i386 "$WINEPREFIX/.kvintra-prepared" && kv_wine32_runs; }; then
        kv_prepare_prefix "$display" || return 1
    fi
    kv_say "Starting Wine and its services (a few seconds)"
    setsid "$KV_WINESERVER" -p </dev/null >>"$WINEPREFIX.log" 2>&1
    DISPLAY=$display setsid "$KV_WINE" wineboot </dev/null >>"$WINEPREFIX.log" 2>&1
    # The virtual desktop has no window manager; a real one does.
    if [ -n "${KV_DISPLAY:-}" ]; then kv_managed_windows N "$display"; else kv_managed_windows Y "$display"; fi
}

# Whether Wine leaves its windows to a window manager (Y) or places them itself (N). Without a manager it
# must not wait for one: two seconds at every hide.
kv_managed_windows() {
    DISPLAY=${2:-${KV_DISPLAY:-${DISPLAY:-}}} "$KV_WINE" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$1" /f \
        </dev/null >>"$WINEPREFIX.log" 2>&1
}

# Whether 32-bit Wine runs here (through qemu-user where the kernel runs no 32-bit code).
kv_wine32_runs() {
    [ -x /usr/lib/wine/wine ] && /usr/lib/wine/wine --version >/dev/null 2>&1
}

# Makes the prefix once per build tree, and its twin; leaves no Wine server running.
kv_prepare_prefix() {
    local display=$1
    kv_say "Preparing this build tree's Wine prefix, once (1-3 minutes): $WINEPREFIX"
    # A prefix prepared again keeps the run's settings file.
    local kept
    kept=$(mktemp -d)
    mv "$WINEPREFIX"/drive_c/windows/kvintra.ini* "$kept/" 2>/dev/null || true
    rm -rf "$WINEPREFIX" "$(kv_twin_prefix)"
    mkdir -p "$WINEPREFIX"
    "$KV_WINESERVER" -p </dev/null >"$WINEPREFIX.log" 2>&1
    DISPLAY=$display "$KV_WINE" wineboot -i </dev/null >>"$WINEPREFIX.log" 2>&1 || return 1
    kv_managed_windows N "$display" || return 1
    kv_stop_wine
    kv_plain_user_folders
    # Wine draws the caption buttons with the Marlett font; without it in the prefix they come out as the
    # letters "0 1 r".
    mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
    cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
    # What the prefix was prepared for: 64-bit programs, and 32-bit ones if they could run.
    { echo x86_64; if kv_wine32_runs; then echo i386; fi; } >"$WINEPREFIX/.kvintra-prepared"
    kv_make_twin
    mv "$kept"/* "$WINEPREFIX/drive_c/windows/" 2>/dev/null || true
    rmdir "$kept"
}

# Wine links the user's Desktop, Documents and so on to the home directory; here they are plain folders, so
# that nothing a Windows program saves there leaves the build tree.
kv_plain_user_folders() {
    local link
    for link in "$WINEPREFIX"/drive_c/users/*/*; do
        if [ -L "$link" ]; then
            rm "$link"
            mkdir -p "$link"
        fi
    done
}

kv_make_twin() {
    local twin
    twin=$(kv_twin_prefix)
    rm -rf "$twin"
    cp -al "$WINEPREFIX" "$twin"
    # Wine rewrites these in place: each prefix gets its own.
    find "$twin" -type f \( -name '*.reg' -o -iname '*.ini' \) -exec sh -c 'cp "$1" "$1.own" && mv "$1.own" "$1"' _ {} \;
}

# Ends the Wine server of $WINEPREFIX and waits until it has written its registry and left.
kv_stop_wine() {
    [ -n "${WINEPREFIX:-}" ] || return 0
    "$KV_WINESERVER" -k >/dev/null 2>&1 || true
    "$KV_WINESERVER" -w >/dev/null 2>&1 || true
}

# Stops everything started here. Never stops early: each step is tried whatever the one before did.
kv_stop_all() {
    local errexit=$-
    set +e
    kv_stop_wine
    local pid
    for pid in ${KV_PIDS:-}; do kill "$pid" 2>/dev/null; done
    for pid in ${KV_PIDS:-}; do wait "$pid" 2>/dev/null; done
    KV_PIDS=""
    [[ $errexit == *e* ]] && set -e
    return 0
}

# Runs kvprobe.exe (the tests' window reader) and prints what it printed. Through a file, not a pipe: a Wine
# service started by the call could hold a pipe open.
kv_probe() {
    local out
    out=$(mktemp)
    DISPLAY=${KV_DISPLAY:-${DISPLAY:-}} "$KV_WINE" "$KV_ROOT/build/windows-x64/kvprobe.exe" "$@" \
        </dev/null >"$out" 2>/dev/null
    tr -d '\r' <"$out"
    rm -f "$out"
}

# The window handle of kvintra's control panel, or nothing.
kv_panel() {
    kv_probe windows | awk -F'\t' '$2 == "KvintraControl" && $3 == "Kvintra" { print $1; exit }'
}

# Whether the control panel and the display are both showing.
kv_program_showing() {
    kv_probe windows | awk -F'\t' '$2 == "KvintraControl" && $8 == 1 && ($3 == "Kvintra" || $6 > 700) { n++ }
                                    END { exit n >= 2 ? 0 : 1 }'
}

# Waits up to $1 seconds for the command that follows to succeed.
kv_wait_until() {
    local limit=$1 start=$SECONDS
    shift
    until "$@"; do
        [ $((SECONDS - start)) -ge "$limit" ] && return 1
        sleep 0.2
    done
}

# Ends kvintra as its operator does, with the control panel's "Avsluta", so that it saves its settings;
# waits up to 20 s for the process $1 to leave.
kv_end_program() {
    local pid=$1 panel quit
    kill -0 "$pid" 2>/dev/null || return 0
    panel=$(kv_panel)
    if [ -n "$panel" ]; then
        quit=$(kv_probe children "$panel" | awk -F'\t' 'toupper($2) == "BUTTON" && $3 == "Avsluta" { print $1; exit }')
        [ -n "$quit" ] && kv_probe click "$quit" >/dev/null
    fi
    kv_wait_until 20 eval '! kill -0 '"$pid"' 2>/dev/null'
}

# The run's settings file lives in the prefix that the tests and the benchmark share: they set it aside
# (each test starts from a settings file of its own making) and put it back when they end.
kv_settings_file() {
    echo "$(kv_prefix)/drive_c/windows/kvintra.ini"
}

kv_set_aside_settings() {
    local ini
    ini=$(kv_settings_file)
    # The mark of "none" sits beside the prefix, which a first start has yet to make.
    local none
    none=$(kv_prefix).no-settings-file
    [ -e "$ini.set-aside" ] || [ -e "$none" ] || { [ -f "$ini" ] && mv "$ini" "$ini.set-aside"; } || touch "$none"
    return 0
}

kv_put_back_settings() {
    local ini
    ini=$(kv_settings_file)
    if [ -f "$ini.set-aside" ]; then mv -f "$ini.set-aside" "$ini"; fi
    # With no settings file of the run's own, the next run must not start from one a test left.
    if [ -e "$(kv_prefix).no-settings-file" ]; then rm -f "$ini" "$(kv_prefix).no-settings-file"; fi
    return 0
}

# For the test, benchmark and soak commands: the run's settings file set aside (and put back at the exit), a
# virtual two-monitor desktop and a Wine server on it, everything stopped at the exit.
kv_start_measuring_session() {
    trap 'kv_stop_all; kv_put_back_settings' EXIT
    kv_set_aside_settings
    kv_say "Starting a virtual two-monitor desktop (a second)"
    kv_start_desktop
    kv_start_wine
    export DISPLAY=$KV_DISPLAY
}
