# The 32-bit Wine that runs the release build (32-bit kvintra.exe) and its test programs in the test suite.
# Source it; kv_ensure_wine32 sets it up (as root, idempotent). What every Wine start then needs (QEMU_RESERVED_VA)
# the package sets (tools/harness/wine.py).

# The kernel of these machines runs no 32-bit code: qemu-user takes over 32-bit Linux programs through
# binfmt_misc, and Debian's 32-bit Wine loader (/usr/lib/wine/wine) is one of them. Its wine server is the
# same 64-bit one, so 32-bit and 64-bit programs share a prefix and see each other's windows.
KV_WINE32_PACKAGES="qemu-user-static wine32:i386"

# Magic and mask of a 32-bit x86 ELF program (executable or shared object); F opens qemu once, now, so that
# it also serves programs started in another mount namespace; P passes argv[0] on unchanged, as Wine wants.
KV_QEMU_I386_BINFMT=':qemu-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:/usr/bin/qemu-i386-static:FP'

kv_ensure_wine32() {
    kv_install_wine32 || return 1
    kv_runs_i386 || kv_register_qemu_i386 || return 1
}

# Needs kv_ensure_packages (scripts/prepare.sh).
kv_install_wine32() {
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
        if [ "$(id -u)" -ne 0 ]; then
            echo "The 32-bit build's tests need 32-bit Wine. Run once:"
            echo "  sudo dpkg --add-architecture i386 && sudo apt-get update && sudo apt-get install -y $KV_WINE32_PACKAGES"
            return 1
        fi
        # The i386 package lists come with the next update, which kv_ensure_packages runs before installing.
        dpkg --add-architecture i386
    fi
    KV_PACKAGES=$KV_WINE32_PACKAGES kv_ensure_packages
}

# Whether this machine starts a tiny static 32-bit program (exit(0) by int 0x80), by itself or through qemu.
# A kernel that runs 32-bit code must not be handed to qemu: emulation would only slow it down.
kv_runs_i386() {
    local prog
    prog=$(mktemp) || return 1
    printf '%b' '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00' \
        '\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00' \
        '\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5d\x00\x00\x00' \
        '\x5d\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xcd\x80' >"$prog"
    chmod +x "$prog"
    "$prog" 2>/dev/null
    local rc=$?
    rm -f "$prog"
    return $rc
}

kv_register_qemu_i386() {
    local misc=/proc/sys/fs/binfmt_misc
    if [ "$(id -u)" -ne 0 ]; then
        echo "This machine runs no 32-bit programs; registering qemu-i386 for them needs root." >&2
        return 1
    fi
    mountpoint -q "$misc" || mount -t binfmt_misc binfmt_misc "$misc" || return 1
    # An older entry (without F, or for a qemu since removed) would stand in the way of ours.
    [ -e "$misc/qemu-i386" ] && echo -1 >"$misc/qemu-i386"
    printf '%s' "$KV_QEMU_I386_BINFMT" >"$misc/register" || return 1
    kv_runs_i386 || { echo "qemu-i386 is registered but 32-bit programs still do not start" >&2; return 1; }
}
