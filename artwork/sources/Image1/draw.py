"""Draws Image1, the stand's title picture: the program's name "ВЕДАРИС" in bold sans-serif
capitals with a glossy band, and below it its reflection on a glossy floor.

Run from this folder: python3 draw.py   (writes title.svg)

Needs rsvg-convert and the font Liberation Sans (bold): each letter is
rendered once as a mask, cut at half coverage into whole pixels, and then coloured pixel for
pixel, so the result has crisp edges and no half-transparent pixels. The letters are spread
evenly from column 6 to column 340; they take rows 8 to 24 (with their outline), the reflection
rows 25 to 37. The reflection fades in colour, not in opacity, from pale blue to white (the panel
behind it is white).
"""

import os
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import N4, halo, pixel_rows_svg  # noqa: E402
from drawing.svg import write  # noqa: E402

W, H = 350, 47
TITLE = 'ВЕДАРИС'
LEFT, RIGHT = 6, 340          # ink columns of the first and the last letter
TOP, BOTTOM = 8, 24           # rows of the letters, outline included
REFLECTION_END = 37           # last row of the reflection
STRETCH = 2.3                 # the letters are drawn wide
FONT_SIZE = 21.9              # gives 15 rows of capital height, 17 with the outline
BASELINE = 100                # the text's baseline in the letter masks (first row below the capitals)

OUTLINE = '#0e3579'
# fill colour per row of the letters (rows 9 to 23): mid-blue, a light glossy band across the
# middle, deeper blue below it
FILL = {
    9: '#3b87e4', 10: '#3f8de8', 11: '#4a96ec', 12: '#69abf2', 13: '#9fcbf8', 14: '#c4e0fc',
    15: '#8dbef4', 16: '#2a78dc', 17: '#2370d6', 18: '#206ad0', 19: '#1e65c9', 20: '#1c60c2',
    21: '#1a5bbb', 22: '#1856b3', 23: '#1651ab',
}
# reflection: pale blue at the top fading to white
REFLECT_TOP = (0xa9, 0xcb, 0xf2)
REFLECT_TOP_LINE = (0x8c, 0xb4, 0xe8)


def letter_mask(ch):
    """The pixels (x, y) of one letter at 1:1, cut at half coverage, with its baseline on y = 100."""
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="200" height="140" viewBox="0 0 200 140">'
           f'<text x="0" y="100" transform="scale({STRETCH} 1)" font-family="Liberation Sans" '
           f'font-weight="bold" font-size="{FONT_SIZE}" fill="#000">{ch}</text></svg>')
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, 'letter.svg')
        png = os.path.join(tmp, 'letter.png')
        with open(src, 'w', encoding='utf-8') as f:
            f.write(svg)
        subprocess.run(['rsvg-convert', src, '-o', png], check=True)
        w, h, alpha = png_alpha(png)
    return {(x, y) for y in range(h) for x in range(w) if alpha[y][x] >= 128}


def png_alpha(path):
    """The alpha channel of an 8-bit RGBA, non-interlaced PNG (as rsvg-convert writes it)."""
    data = open(path, 'rb').read()
    assert data[:8] == b'\x89PNG\r\n\x1a\n'
    pos, idat = 8, b''
    while pos < len(data):
        n = struct.unpack('>I', data[pos:pos + 4])[0]
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + n]
        if kind == b'IHDR':
            w, h, depth, colour, _, _, interlace = struct.unpack('>IIBBBBB', body)
            assert (depth, colour, interlace) == (8, 6, 0)
        elif kind == b'IDAT':
            idat += body
        pos += 12 + n
    raw = zlib.decompress(idat)
    stride, bpp = w * 4, 4
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(h):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 255
            elif ftype == 2:
                line[x] = (line[x] + b) & 255
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 255
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line[3::4])
        prev = line
    return w, h, rows


def hexc(rgb):
    return '#%02x%02x%02x' % rgb


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def main():
    masks = [letter_mask(ch) for ch in TITLE]
    # put the letters on the rows: capital tops at row TOP + 1, the baseline under row BOTTOM - 1
    top = min(y for m in masks for _, y in m)
    assert BASELINE - top == BOTTOM - TOP - 1, top
    widths = []
    for i, m in enumerate(masks):
        x0 = min(x for x, _ in m)
        # the feet of Д reach one row below the baseline (two with the outline), so that they
        # stand on the reflection's first row
        masks[i] = {(x - x0, y - top + TOP + 1) for x, y in m if y <= BASELINE}
        widths.append(max(x for x, _ in masks[i]) + 1)
    # outline widths included, spread the letters evenly between LEFT and RIGHT
    ink = sum(w + 2 for w in widths)
    gap = (RIGHT - LEFT + 1 - ink) / (len(TITLE) - 1)
    letters = set()
    x = LEFT + 1.0
    for m, w in zip(masks, widths):
        xi = round(x)
        letters |= {(px + xi, py) for px, py in m}
        x += w + 2 + gap
    outline = halo(letters, N4)
    shape = letters | outline
    xs = [p[0] for p in shape]
    ys = [p[1] for p in shape]
    assert (min(xs), max(xs), min(ys), max(ys)) == (LEFT, RIGHT, TOP, BOTTOM + 1), \
        (min(xs), max(xs), min(ys), max(ys))

    px = {}
    # the reflection: mirrored about the line under row BOTTOM, fading to white
    n = REFLECTION_END - BOTTOM
    for (x, y) in shape:
        ry = 2 * BOTTOM + 1 - y
        if BOTTOM < ry <= REFLECTION_END:
            t = (ry - BOTTOM - 1) / (n - 1)
            base = REFLECT_TOP_LINE if (x, y) in outline else REFLECT_TOP
            px[(x, ry)] = hexc(mix(base, (255, 255, 255), t ** 0.8))
    for p in outline:
        px[p] = OUTLINE
    for (x, y) in letters:
        px[(x, y)] = FILL[min(y, 23)]

    note = ('Image1: the title "ВЕДАРИС", mid-blue with a glossy band, and its reflection fading '
            'to white. Written by draw.py pixel for pixel.')
    write('title.svg', pixel_rows_svg(W, H, lambda x, y: px.get((x, y)), note))
    print('title.svg: letters', min(xs), '..', max(xs), 'rows', min(ys), '..', max(ys),
          'gap %.1f px' % gap, len(set(px.values())), 'colours')


if __name__ == '__main__':
    main()
