#!/usr/bin/env python3
"""Builds the sample lettering font data/LETTERS.FNT.

The glyph shapes are the 8x8 console font of Debian's console-data package,
drawn in colour 3 of the four-colour mode at double height (8 x 16 pixels) and
trimmed to their inked columns so the lettering is proportional.

A font file holds 250-byte records: the glyph of character c in record c - 32
as the words 0 ... n of its block image (n = ((width bits + 7) \\ 8 x rows) \\ 2
+ 4), low byte first, filled with blanks; record 95 holds the spacing text
"word space,char space" in half pixels of the four-colour mode.

Usage: make_font.py [--check] [FONT [OUTPUT]]
  --check  only compare the generated file with OUTPUT (exit 1 when different).
"""

import gzip
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_FONT = pathlib.Path("/usr/share/consolefonts/cp865-8x8.psf.gz")
DEFAULT_OUTPUT = ROOT / "data" / "LETTERS.FNT"

RECORD = 250
SPACING_RECORD = 95
SPACING = b"16,4"  # 8 and 2 pixels in the four-colour mode
COLOUR = 3
FIRST, LAST = 33, 126  # the printable characters; 127 is the spacing record
MOST_WORDS = 125


def console_glyphs(path):
    data = gzip.open(path, "rb").read()
    if data[:2] != b"\x36\x04" or data[3] != 8:
        sys.exit(f"{path}: not an 8x8 PSF1 font")
    return [data[4 + 8 * c: 12 + 8 * c] for c in range(256)]


def inked_columns(rows):
    cols = [x for x in range(8) if any(r & (0x80 >> x) for r in rows)]
    return (cols[0], cols[-1]) if cols else (0, 0)


def glyph_words(rows):
    left, right = inked_columns(rows)
    width = right - left + 1
    bits = 2 * width
    row_bytes = (bits + 7) // 8
    packed = bytearray()
    for r in rows:
        for _ in range(2):  # double height
            value = 0
            for x in range(width):
                if r & (0x80 >> (left + x)):
                    value |= COLOUR << (2 * (8 * row_bytes // 2 - 1 - x))
            packed += value.to_bytes(row_bytes, "big")
    height = 2 * len(rows)
    last = min((row_bytes * height) // 2 + 4, MOST_WORDS)
    image = bytearray(bits.to_bytes(2, "little") + height.to_bytes(2, "little")) + packed
    image += bytes(2 * (last + 1) - len(image)) if len(image) < 2 * (last + 1) else b""
    return bytes(image[: 2 * (last + 1)])


def build(font):
    glyphs = console_glyphs(font)
    out = bytearray(RECORD * SPACING_RECORD)
    for c in range(FIRST, LAST + 1):
        record = glyph_words(glyphs[c])[:RECORD].ljust(RECORD, b" ")
        if b"      " in record[: record.rstrip(b" ").__len__()]:
            sys.exit(f"glyph {c} holds six blanks in a row")
        out[RECORD * (c - 33): RECORD * (c - 32)] = record
    out[RECORD * (SPACING_RECORD - 1):] = SPACING.ljust(RECORD, b" ")
    return bytes(out)


def main(argv):
    check = "--check" in argv
    args = [a for a in argv if a != "--check"]
    font = pathlib.Path(args[0]) if args else DEFAULT_FONT
    output = pathlib.Path(args[1]) if len(args) > 1 else DEFAULT_OUTPUT
    data = build(font)
    if check:
        return 0 if output.exists() and output.read_bytes() == data else 1
    output.write_bytes(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
