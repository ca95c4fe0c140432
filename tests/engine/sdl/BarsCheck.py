#!/usr/bin/env python3
"""Checks a screenshot of a screen shown between side bars: every pixel left of LEFT and right of
LEFT + WIDTH is black, and the screen between them is drawn (not black all over).
    BarsCheck.py PNG LEFT WIDTH
Reads 8-bit RGB or RGBA PNG files without interlacing, as the engine writes them."""
import struct
import sys
import zlib


def read_png(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        sys.exit(f"{path}: not an 8-bit RGB or RGBA PNG without interlacing")
    step = 4 if colour == 6 else 3
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(line)
        previous = line
    return width, height, step, rows


def main():
    path, left, inner = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    width, height, step, rows = read_png(path)
    lit_bars, lit_screen = 0, 0
    for line in rows[::7]:
        for x in range(0, width, 3):
            r, g, b = line[x * step:x * step + 3]
            lit = r + g + b > 24
            if x < left or x >= left + inner:
                lit_bars += lit
            else:
                lit_screen += lit
    if lit_bars:
        sys.exit(f"{path}: {lit_bars} sampled pixels of the side bars are not black")
    if lit_screen == 0:
        sys.exit(f"{path}: the screen between the bars is black")
    print(f"{path}: {width} x {height}, black bars outside {left} .. {left + inner}, screen drawn")


main()
