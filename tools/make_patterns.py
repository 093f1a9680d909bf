#!/usr/bin/env python3
"""Writes the default pattern sheet and the hatch sample strip of the colour menu.

Both are memory-image files holding one block image in the four-colour layout
(two bits a pixel, leftmost pixel in the high bits):
  PATTERNS.BLK  8 x 8 tiles of 40 x 24 pixels (320 x 192), picked by the tile fill
  SAMPLES.BLK   the 16 hatch codes with their numbers, 240 x 13 pixels, shown at row 178

Usage: tools/make_patterns.py [data-folder]   (default: data/ beside this tool's folder)
"""
import math
import os
import struct
import sys

TILE_W, TILE_H = 40, 24
SHEET_COLS, SHEET_ROWS = 8, 8
STRIP_W, STRIP_H = 240, 13
STRIP_TOP = 178          # screen row of the strip's first row
SAMPLE_FIRST = 7         # strip row of the first hatch row (screen row 185)
SAMPLE_PITCH, SAMPLE_W = 15, 12

# Ink and paper of each sheet column.
COLOURS = [(1, 0), (2, 0), (3, 0), (1, 2), (2, 1), (3, 1), (1, 3), (3, 2)]


def bricks(x, y):
    course = y // 6
    return y % 6 == 5 or (x + (10 if course % 2 else 0)) % 20 == 19


def checks(x, y):
    return (x // 4 + y // 4) % 2 == 1


def slants(x, y):
    return (x + y) % 8 < 3


def dots(x, y):
    return x % 5 == 2 and y % 4 == 1


def waves(x, y):
    return y % 8 == round(3 + 2 * math.sin(x * 2 * math.pi / 20))


def rings(x, y):
    r = math.hypot((x - 19.5) / 1.2, y - 11.5)
    return int(r) % 6 < 2


def lattice(x, y):
    return x % 8 == 0 or y % 6 == 0


def zigzag(x, y):
    return abs(x % 10 - 5) == y % 6


PATTERNS = [bricks, checks, slants, dots, waves, rings, lattice, zigzag]

# Digits 0-9, 3 x 5 pixels, rows top to bottom as three-character strings.
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"],
    "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"],
    "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"],
    "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"],
    "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"],
    "9": ["###", "#.#", "###", "..#", "###"],
}


def block_image(pixels, width, height):
    """Block image bytes: width in bits, height, then the packed rows."""
    out = bytearray(struct.pack("<HH", width * 2, height))
    for y in range(height):
        for x0 in range(0, width, 4):
            b = 0
            for k in range(4):
                b |= (pixels[y][x0 + k] & 3) << (6 - 2 * k)
            out.append(b)
    return bytes(out)


def memory_image(data):
    return bytes([0xFD]) + struct.pack("<HHH", 0, 0, len(data)) + data


def sheet():
    w, h = TILE_W * SHEET_COLS, TILE_H * SHEET_ROWS
    px = [[0] * w for _ in range(h)]
    for row, pattern in enumerate(PATTERNS):
        for col, (ink, paper) in enumerate(COLOURS):
            for y in range(TILE_H):
                for x in range(TILE_W):
                    px[row * TILE_H + y][col * TILE_W + x] = ink if pattern(x, y) else paper
    return block_image(px, w, h)


def hatch_field(code, screen_row, x):
    """The pixel a hatch fill gives: odd rows straight, even rows shifted one pixel."""
    straight = 17 * code
    mask = straight if screen_row % 2 else (68 * code - 1) % 255 + 1 if code else 0
    return (mask >> (6 - 2 * (x % 4))) & 3


def strip():
    px = [[0] * STRIP_W for _ in range(STRIP_H)]
    for code in range(16):
        left = code * SAMPLE_PITCH
        label = str(code)
        lx = left + (SAMPLE_W - (4 * len(label) - 1)) // 2
        for i, ch in enumerate(label):
            for r, line in enumerate(DIGITS[ch]):
                for c, dot in enumerate(line):
                    if dot == "#":
                        px[r][lx + 4 * i + c] = 3
        for r in range(SAMPLE_FIRST, STRIP_H):
            for x in range(left, left + SAMPLE_W):
                px[r][x] = hatch_field(code, STRIP_TOP + r, x)
    return block_image(px, STRIP_W, STRIP_H)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "data")
    for name, data in (("PATTERNS.BLK", sheet()), ("SAMPLES.BLK", strip())):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(memory_image(data))


if __name__ == "__main__":
    main()
