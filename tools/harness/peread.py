"""A small reader of Windows program files: machine, subsystem, imports and the resource directory."""
import struct

MACHINE_I386 = 0x14C
MACHINE_AMD64 = 0x8664


class PeFile:
    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = f.read()
        assert self.data[:2] == b"MZ", "not a Windows program: " + path
        pe = self.u32(0x3C)
        assert self.data[pe:pe + 4] == b"PE\0\0", "no PE signature: " + path
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH", self.data, pe + 4)
        opt = pe + 24
        self.magic = self.u16(opt)
        self.is_pe32_plus = self.magic == 0x20B
        self.subsystem_version = (self.u16(opt + 48), self.u16(opt + 50))
        self.os_version = (self.u16(opt + 40), self.u16(opt + 42))
        self.subsystem = self.u16(opt + 68)
        directories = opt + (112 if self.is_pe32_plus else 96)
        self.directories = [struct.unpack_from("<II", self.data, directories + 8 * i) for i in range(16)]
        table = opt + optional_size
        self.sections = []
        for i in range(sections):
            _, vsize, vaddr, rsize, rptr = struct.unpack_from("<8sIIII", self.data, table + 40 * i)
            self.sections.append((vaddr, max(vsize, rsize), rptr))

    def u16(self, offset):
        return struct.unpack_from("<H", self.data, offset)[0]

    def u32(self, offset):
        return struct.unpack_from("<I", self.data, offset)[0]

    def offset(self, rva):
        for vaddr, size, rptr in self.sections:
            if vaddr <= rva < vaddr + size:
                return rva - vaddr + rptr
        raise ValueError("address 0x%x lies in no section" % rva)

    def c_string(self, rva):
        start = self.offset(rva)
        return self.data[start:self.data.index(b"\0", start)].decode("ascii")

    def imports(self):
        """{dll name in lower case: [function names]} from the import directory."""
        rva, _ = self.directories[1]
        result = {}
        entry = self.offset(rva)
        while True:
            lookup, _, _, name, thunks = struct.unpack_from("<IIIII", self.data, entry)
            if name == 0:
                return result
            result[self.c_string(name).lower()] = self._imported_names(lookup or thunks)
            entry += 20

    def _imported_names(self, rva):
        size, fmt, by_ordinal = (8, "<Q", 1 << 63) if self.is_pe32_plus else (4, "<I", 1 << 31)
        names = []
        at = self.offset(rva)
        while True:
            value = struct.unpack_from(fmt, self.data, at)[0]
            if value == 0:
                return names
            names.append("#%d" % (value & 0xFFFF) if value & by_ordinal else self.c_string(value + 2))
            at += size

    def resources(self):
        """{(type, name, language): bytes}; names are numbers, or strings where the entry is named."""
        rva, _ = self.directories[2]
        if rva == 0:
            return {}
        base = self.offset(rva)
        found = {}
        for type_id, names in self._directory(base, 0):
            for name_id, languages in self._directory(base, names):
                for language, leaf in self._directory(base, languages):
                    data_rva, size, _, _ = struct.unpack_from("<IIII", self.data, base + leaf)
                    start = self.offset(data_rva)
                    found[(type_id, name_id, language)] = self.data[start:start + size]
        return found

    def _directory(self, base, offset):
        """The entries of one directory level; offsets are counted from the start of the resource section."""
        named, numbered = struct.unpack_from("<HH", self.data, base + offset + 12)
        for i in range(named + numbered):
            name, target = struct.unpack_from("<II", self.data, base + offset + 16 + 8 * i)
            if name & 0x80000000:
                at = base + (name & 0x7FFFFFFF)
                length = self.u16(at)
                key = self.data[at + 2:at + 2 + 2 * length].decode("utf-16-le")
            else:
                key = name
            yield key, target & 0x7FFFFFFF


def version_info(block):
    """A VS_VERSIONINFO resource as (fixed file info words, {string name: value})."""
    key, value, children = _version_node(block, 0)
    assert key == "VS_VERSION_INFO", key
    signature = struct.unpack_from("<I", value, 0)[0]
    assert signature == 0xFEEF04BD, hex(signature)
    fixed = struct.unpack_from("<13I", value, 0)
    strings = {}
    for child_key, _, tables in children:
        if child_key != "StringFileInfo":
            continue
        for _, _, entries in tables:
            for name, text, _ in entries:
                strings[name] = text.decode("utf-16-le").rstrip("\0")
    return fixed, strings


def _align4(n):
    return (n + 3) & ~3


def _version_node(data, at):
    """One node of the version tree: (key, value bytes, children); text values are returned as raw UTF-16."""
    length, value_length, value_type = struct.unpack_from("<HHH", data, at)
    key_end = at + 6
    while data[key_end:key_end + 2] != b"\0\0":
        key_end += 2
    key = data[at + 6:key_end].decode("utf-16-le")
    value_at = _align4(key_end + 2)
    value_bytes = value_length * 2 if value_type == 1 else value_length
    value = data[value_at:value_at + value_bytes]
    children = []
    child = _align4(value_at + value_bytes)
    while child < at + length:
        node = _version_node(data, child)
        children.append(node)
        child = _align4(child + struct.unpack_from("<H", data, child)[0])
    return key, value, children
