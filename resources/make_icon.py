#!/usr/bin/env python3
# Draws kvintra.ico (32 x 32, 16 colours) from the pixel art below: run it after editing the art.
import os
import struct

# A big white 5 on the black of the display, with a light rim so that it stands out on a dark task bar.
ART = [
    ".ssssssssssssssssssssssssssssss.",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWkkkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWkkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkWWWWkkkkkkWWWWkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkWWWWWWWWWWWWWWkkkkkkkks",
    "skkkkkkkkkWWWWWWWWWWWWkkkkkkkkks",
    "skkkkkkkkkkWWWWWWWWWWkkkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkks",
    "skkkkkkkkkkkkkkkkkkkkkkkkkkkkkks",
    ".ssssssssssssssssssssssssssssss.",
]

# The standard 16-colour palette as (blue, green, red); the art uses black, silver and white.
PALETTE = [
    (0, 0, 0), (0, 0, 128), (0, 128, 0), (0, 128, 128), (128, 0, 0), (128, 0, 128), (128, 128, 0), (192, 192, 192),
    (128, 128, 128), (0, 0, 255), (0, 255, 0), (0, 255, 255), (255, 0, 0), (255, 0, 255), (255, 255, 0),
    (255, 255, 255),
]
INDEX = {"k": 0, "s": 7, "W": 15, ".": 0}  # "." is transparent: the mask shows the background there
SIZE = 32


def xor_bits():
    rows = []
    for line in reversed(ART):  # bottom-up, as bitmaps are stored
        nibbles = [INDEX[ch] for ch in line]
        rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, SIZE, 2)))
    return b"".join(rows)


def and_mask():
    rows = []
    for line in reversed(ART):
        bits = int("".join("1" if ch == "." else "0" for ch in line), 2)
        rows.append(bits.to_bytes(SIZE // 8, "big"))  # 32 bits: already a multiple of 4 bytes
    return b"".join(rows)


def icon_file():
    assert len(ART) == SIZE and all(len(line) == SIZE for line in ART)
    xor, mask = xor_bits(), and_mask()
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for b, g, r in PALETTE)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


if __name__ == "__main__":
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "kvintra.ico")
    with open(out, "wb") as f:
        f.write(icon_file())
