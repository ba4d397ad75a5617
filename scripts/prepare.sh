# Shared by the commands: the Debian packages they need, the builds, the tests' run through CTest, and the hand-over
# to the Python package that runs kvintra.exe on a desktop (tools/harness). Source it; it defines functions and sets
# nothing else.

# python3-pytest runs the black-box tests and flake8 checks the Python code; both install for /usr/bin/python3.
KV_PACKAGES="cmake g++-mingw-w64-x86-64 g++-mingw-w64-i686 mingw-w64-x86-64-dev mingw-w64-i686-dev wine64 xvfb xserver-xephyr xdotool imagemagick x11-utils fonts-wine fonts-liberation googletest python3 python3-pytest flake8 zip"
KV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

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
        kv_say "Configuring the $preset build (a few seconds)"
    fi
    (cd "$KV_ROOT" && cmake --preset "$preset" >/dev/null) || return 1
    if [ $# -eq 0 ]; then
        kv_say "Building everything of $preset: program, tests, benchmarks (the first time about 30 s on 15 cores," \
            "under 2 minutes on two; seconds after)"
    else
        kv_say "Building $* for $preset (the first time about 10 s on 15 cores, 40 s on two; seconds after)"
    fi
    (cd "$KV_ROOT" && cmake --build --preset "$preset" -j "$(nproc)" "${targets[@]}")
}

# Runs CTest with a test preset (windows-x64, windows-x86 or both) and further options, the desktops started and
# stopped by its fixtures: kv_ctest "what runs (about how long)" preset [options]; its exit code. A run ended by
# Ctrl+C runs no cleanup of CTest's: what it left running is ended here.
kv_ctest() {
    local what=$1 preset=$2 rc=0
    shift 2
    kv_say "Running $what: ctest --preset $preset $*"
    trap 'rc=130' INT
    (cd "$KV_ROOT" && ctest --preset "$preset" "$@") || rc=$?
    trap - INT
    PYTHONPATH="$KV_ROOT/tools" python3 -m harness.fixtures end-left-over
    return $rc
}

# Hands over to one command of the package (run, bench, soak), in place of this shell: it prepares the prefix on
# first use, starts the desktop and Wine, and stops them at its end, Ctrl+C included.
kv_harness() {
    local command=$1
    shift
    PYTHONPATH="$KV_ROOT/tools" exec python3 -m "harness.$command" "$@"
}
