"""Both builds of kvintra.exe read as files: machine, the one manifest byte for byte, version, icon, imports."""
import os
import struct

import pytest

from harness import peread

RT_ICON, RT_GROUP_ICON, RT_VERSION, RT_MANIFEST = 3, 14, 16, 24
EN_US = 1033
IDI_KVINTRA = 1

# Written out here rather than read from the source tree, so that a changed manifest file fails the test.
MANIFEST_X86 = (
    b'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
    b'<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">'
    b'<assemblyIdentity version="1.0.0.0" processorArchitecture="X86" name="CompanyName.ProductName.YourApp" '
    b'type="win32" />'
    b'<description>Your application description here.</description>'
    b'<dependency><dependentAssembly>'
    b'<assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0" '
    b'processorArchitecture="X86" publicKeyToken="6595b64144ccf1df" language="*" />'
    b'</dependentAssembly></dependency></assembly>'
)
MANIFEST_AMD64 = MANIFEST_X86.replace(b'"X86"', b'"amd64"')

# Windows' own libraries; anything else (libstdc++, libgcc, libwinpthread) would have to lie beside the program.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "shell32.dll", "comctl32.dll", "advapi32.dll",
               "msvcrt.dll", "ole32.dll", "uxtheme.dll"}
# Functions that Windows 7 lacks, of the kind a newer toolchain or runtime may pull in unasked.
NEWER_THAN_WINDOWS_7 = {
    "GetSystemTimePreciseAsFileTime", "WaitOnAddress", "WakeByAddressSingle", "WakeByAddressAll",
    "SetThreadDescription", "GetThreadDescription", "CreateFile2", "CopyFile2", "GetCurrentThreadStackLimits",
    "GetOverlappedResultEx", "PrefetchVirtualMemory", "GetDpiForWindow", "GetDpiForSystem",
    "SetProcessDpiAwarenessContext", "SetThreadDpiAwarenessContext", "EnableNonClientDpiScaling",
    "AdjustWindowRectExForDpi", "GetSystemMetricsForDpi", "SystemParametersInfoForDpi",
}

BUILDS = [
    # (name, its folder among the builds, machine, PE32+, manifest)
    ("windows-x86", "x86_build", peread.MACHINE_I386, False, MANIFEST_X86),
    ("windows-x64", "build", peread.MACHINE_AMD64, True, MANIFEST_AMD64),
]


def check_manifest(resources, expected):
    manifests = {key: data for key, data in resources.items() if key[0] == RT_MANIFEST}
    # Exactly one: no default manifest of the toolchain beside ours.
    assert list(manifests) == [(RT_MANIFEST, 1, EN_US)], list(manifests)
    assert manifests[(RT_MANIFEST, 1, EN_US)] == expected, manifests[(RT_MANIFEST, 1, EN_US)]


def check_version(resources, version, file_name):
    keys = [key for key in resources if key[0] == RT_VERSION]
    assert keys == [(RT_VERSION, 1, EN_US)], keys
    fixed, strings = peread.version_info(resources[keys[0]])
    major, minor, patch = (int(part) for part in version.split("."))
    file_version = ((major << 16) | minor, patch << 16)
    assert (fixed[2], fixed[3]) == file_version, fixed
    assert (fixed[4], fixed[5]) == file_version, fixed
    assert fixed[9] == 1, "not an application: %r" % (fixed,)  # VFT_APP
    assert strings.get("ProductName") == "Kvintra", strings
    assert strings.get("FileVersion") == version and strings.get("ProductVersion") == version, strings
    assert strings.get("FileDescription"), strings
    assert strings.get("OriginalFilename") == file_name, strings


def check_icon(resources, ico_path):
    group = resources.get((RT_GROUP_ICON, IDI_KVINTRA, EN_US))
    assert group is not None, sorted(resources)
    _, kind, count = struct.unpack_from("<HHH", group, 0)
    assert (kind, count) == (1, 1), (kind, count)
    width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6)
    assert (width, height, colours, bits) == (32, 32, 16, 4), (width, height, colours, bits)
    image = resources[(RT_ICON, icon_id, EN_US)]
    assert len(image) == size
    # The same image as the icon file of the source tree: 32 x 32 in 16 colours.
    with open(ico_path, "rb") as f:
        ico = f.read()
    ico_size, ico_offset = struct.unpack_from("<II", ico, 6 + 8)
    assert image == ico[ico_offset:ico_offset + ico_size], "icon image differs from " + ico_path


def check_imports(pe):
    imports = pe.imports()
    assert set(imports) <= SYSTEM_DLLS, sorted(set(imports) - SYSTEM_DLLS)
    newer = sorted(name for names in imports.values() for name in names if name in NEWER_THAN_WINDOWS_7)
    assert not newer, newer


def check_starts_without_the_shell(pe):
    """kvintra.exe loads shell32.dll, and all that it brings, at the tray icon's first call during the first
    flash: imported, it would hold up every start before the display shows."""
    assert "shell32.dll" not in pe.imports(), sorted(pe.imports())


def check_build(path, machine, pe32_plus, manifest, version, ico):
    """A program of the release (kvintra.exe or kvintra-kontroll.exe), named as its file is named."""
    assert os.path.isfile(path), path + " is missing: build that preset first (scripts/test.sh does)"
    pe = peread.PeFile(path)
    assert pe.machine == machine, hex(pe.machine)
    assert pe.is_pe32_plus == pe32_plus, hex(pe.magic)
    assert pe.subsystem == 2, pe.subsystem  # a windowed program, no console
    # Windows 7 is 6.1: the file must not ask for a newer system.
    assert pe.subsystem_version <= (6, 1) and pe.os_version <= (6, 1), (pe.subsystem_version, pe.os_version)
    resources = pe.resources()
    check_manifest(resources, manifest)
    check_version(resources, version, os.path.basename(path))
    check_icon(resources, ico)
    check_imports(pe)


def test_the_manifest_is_written_out_whole():
    assert len(MANIFEST_X86) == 549 and MANIFEST_X86.count(b'"X86"') == 2


@pytest.mark.parametrize("name, folder, machine, pe32_plus, manifest", BUILDS, ids=[b[0] for b in BUILDS])
def test_the_build_as_a_file(builds, name, folder, machine, pe32_plus, manifest):
    path = os.path.join(getattr(builds, folder), "kvintra.exe")
    check_build(path, machine, pe32_plus, manifest, builds.version, builds.icon)
    check_starts_without_the_shell(peread.PeFile(path))
