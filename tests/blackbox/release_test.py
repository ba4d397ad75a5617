"""The release zip as an operator gets it: one folder with the 32-bit kvintra.exe and a Swedish read-me."""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import zipfile

import pe_resources_test
from harness import peread

# What the operator must find in the read-me, as Windows-1252 text.
README_MUST_NAME = ["Windows+Home", "Windows+End", "Byt skärm", "Avsluta", "kvintra.ini", "Windows-mappen", "ikonen"]


def make_zip(build_dir, out):
    shutil.rmtree(out, ignore_errors=True)
    subprocess.run(["cpack", "--config", os.path.join(build_dir, "CPackConfig.cmake"), "-B", out], check=True,
                   stdout=subprocess.DEVNULL, timeout=120)
    zips = glob.glob(os.path.join(out, "*.zip"))
    assert len(zips) == 1, zips
    return zips[0]


def check_zip(path, version):
    folder = "Kvintra-%s-win32/" % version
    assert os.path.basename(path) == folder[:-1] + ".zip", path
    with zipfile.ZipFile(path) as z:
        files = sorted(name for name in z.namelist() if not name.endswith("/"))
        assert files == [folder + "LASMIG.txt", folder + "kvintra.exe"], files
        exe = z.read(folder + "kvintra.exe")
        readme = z.read(folder + "LASMIG.txt")
    return exe, readme


def check_readme(data):
    # Notepad on Windows 7 needs CRLF and reads the ANSI code page; UTF-8 would show "skÃ¤rm".
    assert b"\n" not in data.replace(b"\r\n", b""), "line ends other than CRLF"
    text = data.decode("cp1252")
    assert "Ã" not in text, "UTF-8 bytes in the read-me"
    missing = [word for word in README_MUST_NAME if word.lower() not in text.lower()]
    assert not missing, missing


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--x86-build", required=True)
    p.add_argument("--version", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--icon", required=True)
    args = p.parse_args()
    try:
        assert os.path.isfile(os.path.join(args.x86_build, "kvintra.exe")), \
            "no 32-bit build in %s: build the windows-x86 preset first (scripts/test.sh does)" % args.x86_build
        exe, readme = check_zip(make_zip(args.x86_build, args.out), args.version)
        exe_path = os.path.join(args.out, "kvintra.exe")
        with open(exe_path, "wb") as f:
            f.write(exe)
        # What the zip carries is the checked 32-bit program, resources intact after stripping.
        pe_resources_test.check_build(exe_path, peread.MACHINE_I386, False, pe_resources_test.MANIFEST_X86,
                                      args.version, args.icon)
        check_readme(readme)
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    main()
