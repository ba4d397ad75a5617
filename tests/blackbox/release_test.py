"""The release zip as an operator gets it: one folder with the 32-bit kvintra.exe, the field check beside it and
a Swedish read-me."""
import glob
import os
import shutil
import subprocess
import zipfile

import pe_resources_test
from harness import peread

# What the operator must find in the read-me, as Windows-1252 text.
README_MUST_NAME = ["Windows+Home", "Windows+End", "Byt skärm", "Avsluta", "kvintra.ini", "Windows-mappen", "ikonen",
                    "kvintra-kontroll.exe", "Kopiera", "skicka", "zip-fil", "skärm 1 och skärm 2", "shell:startup",
                    "Autostart", "inom ungefär en sekund", "kvintra-kontroll.txt"]
# Each section's heading, a line of its own.
README_HEADINGS = ["Starta", "Starta Kvintra varje morgon", "Kontrollpanelen", "Tangenterna",
                   "Menyn på ikonen vid klockan", "Bara en skärm", "Avsluta", "Inställningar",
                   "Rutan \"Unable to write to kvintra.ini.\"", "När något inte fungerar: kvintra-kontroll.exe"]
# The tray menu's captions as the program shows them (app/MainLayout.h), the web item's with the maker's domain.
TRAY_MENU_ITEMS = ["Visa kontrollpanel", "Öka med 1 (nuvarande", "Minska med 1 (nuvarande", "Blinka kvintra",
                   "Avsluta", "Gå till kvintra.example"]
PROGRAMS = ["kvintra.exe", "kvintra-kontroll.exe"]
# The check's own identity and description; everything else as in the program's manifest, so that Windows
# treats both files alike.
MANIFEST_KONTROLL_X86 = pe_resources_test.MANIFEST_X86.replace(
    b'name="CompanyName.ProductName.YourApp"', b'name="Kvintra.Kontroll"').replace(
    b"<description>Your application description here.</description>",
    "<description>Kvintra kontroll: provar på den här datorn det som Kvintra behöver</description>".encode("utf-8"))
MANIFESTS = {"kvintra.exe": pe_resources_test.MANIFEST_X86, "kvintra-kontroll.exe": MANIFEST_KONTROLL_X86}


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
        assert files == sorted(folder + name for name in ["LASMIG.txt"] + PROGRAMS), files
        programs = {name: z.read(folder + name) for name in PROGRAMS}
        readme = z.read(folder + "LASMIG.txt")
    return programs, readme


def said_twice(text, length):
    """The runs of that many words (letter case and punctuation aside) that the text has more than once."""
    words = [w.strip('.,:;"()') for w in text.lower().split()]
    first, twice = {}, set()
    for i in range(len(words) - length + 1):
        run = " ".join(words[i:i + length])
        if i - first.setdefault(run, i) >= length:
            twice.add(run)
    return sorted(twice)


def check_readme(data):
    # Notepad on Windows 7 needs CRLF and reads the ANSI code page; UTF-8 would show "skÃ¤rm".
    assert b"\n" not in data.replace(b"\r\n", b""), "line ends other than CRLF"
    text = data.decode("cp1252")
    assert "Ã" not in text, "UTF-8 bytes in the read-me"
    missing = [word for word in README_MUST_NAME + TRAY_MENU_ITEMS if word.lower() not in text.lower()]
    assert not missing, missing
    lines = text.split("\r\n")
    missing = [heading for heading in README_HEADINGS if heading not in lines]
    assert not missing, ("headings", missing)
    # No sentence twice, nor its words inside another: no six words in a row come again.
    twice = said_twice(text, 6)
    assert not twice, twice
    # At most about two screens of Notepad.
    assert len(lines) <= 80, len(lines)


def test_the_zip_holds_the_checked_programs_and_a_true_read_me(builds, out):
    for name in PROGRAMS:
        assert os.path.isfile(os.path.join(builds.x86_build, name)), \
            "no 32-bit %s in %s: build the windows-x86 preset first (scripts/test.sh does)" % (name, builds.x86_build)
    programs, readme = check_zip(make_zip(builds.x86_build, os.path.join(out, "cpack")), builds.version)
    for name, exe in programs.items():
        exe_path = os.path.join(out, name)
        with open(exe_path, "wb") as f:
            f.write(exe)
        # What the zip carries are checked 32-bit programs, resources intact after stripping, that start on
        # Windows 7, each with its manifest byte for byte.
        pe_resources_test.check_build(exe_path, peread.MACHINE_I386, False, MANIFESTS[name], builds.version,
                                      builds.icon)
    check_readme(readme)
