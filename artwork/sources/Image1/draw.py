"""Draws Image1, the stand's title picture: the program's name "ВЕДАРИС" in bold sans-serif
capitals with a glossy band, and below it its reflection on a glossy floor.

Run from this folder: python3 draw.py   (writes title.svg)

The capitals are drawn here as shapes of their own (bars, bowls, slanted strokes), with the
proportions of a bold grotesque: upright stems 4 px and bars 2 px inside a dark outline of 1 px,
so that every letter keeps its natural build at 15 px (a Д with its base bar and two legs below it, an А open at the foot with
a clear counter above its crossbar). Stems and bars lie on whole pixels and stay crisp; curves and
slants are sampled 8 x 8 per pixel and blended, edge pixels with the dark outline and the outline
with the panel's own colour behind the picture, so their edges come out smooth where the picture
stands. The letters are spaced as a title, by the white between them rather than by their boxes,
from column 6 to column 340; they take rows 8 to 24 (with their outline), the legs of Д row 25,
and the reflection rows 25 to 37. The reflection fades in colour, not in opacity, from pale blue
to white.
"""

import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.pixelart import pixel_rows_svg  # noqa: E402
from drawing.svg import write  # noqa: E402

W, H = 350, 47
LEFT, RIGHT = 6, 340          # ink columns of the first and the last letter
CAP_TOP, BASELINE = 9, 24     # the letters' own rows are 9 to 23, the outline one more each side
FLOOR = 25                    # the first row of the reflection: the letters are mirrored about it
REFLECTION_END = 37           # last row of the reflection
SUB = 8                       # samples per pixel and direction on curves and slants
# how far a letter's open side counts when the white between two letters is weighed (px)
SPACING_DEPTH = 5

PANEL = (0xfc, 0xfc, 0xfc)    # the stand's panel behind the title
OUTLINE = (0x0e, 0x35, 0x79)
# fill colour per row of the letters: mid-blue, a light glossy band across the middle, deeper
# blue below it
FILL = {
    9: '#3b87e4', 10: '#3f8de8', 11: '#4a96ec', 12: '#69abf2', 13: '#9fcbf8', 14: '#c4e0fc',
    15: '#8dbef4', 16: '#2a78dc', 17: '#2370d6', 18: '#206ad0', 19: '#1e65c9', 20: '#1c60c2',
    21: '#1a5bbb', 22: '#1856b3', 23: '#1651ab', 24: '#1651ab',
}
# reflection: pale blue at the top fading to white
REFLECT_FILL = (0xa9, 0xcb, 0xf2)
REFLECT_LINE = (0x8c, 0xb4, 0xe8)
WHITE = (0xff, 0xff, 0xff)


# --- shapes: functions telling whether a point (in pixels, y down) lies inside ---------------

def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x < x1 and y0 <= y < y1


def rounded(x0, y0, x1, y1, tr=0.0, br=0.0, bl=0.0, tl=0.0):
    """A box with the named corners (top right, bottom right...) rounded by those radii."""
    corners = ((tr, x1 - tr, y0 + tr, 1, -1), (br, x1 - br, y1 - br, 1, 1),
               (bl, x0 + bl, y1 - bl, -1, 1), (tl, x0 + tl, y0 + tl, -1, -1))

    def inside(x, y):
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        for r, cx, cy, sx, sy in corners:
            if r and (x - cx) * sx > 0 and (y - cy) * sy > 0:
                return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
        return True
    return inside


def polygon(*points):
    def inside(x, y):
        hit = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                hit = not hit
        return hit
    return inside


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def minus(shape, *holes):
    return lambda x, y: shape(x, y) and not any(h(x, y) for h in holes)


def also(shape, limit):
    return lambda x, y: shape(x, y) and limit(x, y)


# --- the letters, each from x 0 with its own width, cap height rows 9 to 23 ------------------
# Upright stems are STEM px, bars 2 px; the dark outline adds a pixel on each side, and round or
# slanted strokes are drawn a little heavier, as they look lighter than upright ones.
STEM = 4


def letter_ve():
    stem = box(0, 9, STEM, 24)
    upper = minus(rounded(0, 9, 20, 17, tr=4, br=3), rounded(STEM, 11, 16, 15, tr=1.5, br=1.5))
    lower = minus(rounded(0, 15, 24, 24, tr=4.5, br=4.5), rounded(STEM, 17, 20, 22, tr=2, br=2))
    return union(stem, upper, lower), 24


def letter_ie():
    return union(box(0, 9, STEM, 24), box(0, 9, 20, 11), box(0, 15, 18, 17), box(0, 22, 21, 24)), 21


def letter_de():
    # a slanted left side and an upright right stem under one top bar, standing on a base bar
    # that runs out past both and ends in a leg on either side below the baseline
    left = polygon((8.5, 9), (12.5, 9), (8, 20), (4, 20))
    body = union(left, box(8.5, 9, 26, 11), box(26 - STEM, 9, 26, 20))
    base = box(0, 20, 30, 22)
    legs = union(box(0, 20, 3, 25), box(27, 20, 30, 25))
    return union(body, base, legs), 30


def letter_a():
    # two slanted legs meeting in a flat apex; the counter above the crossbar and the gap
    # between the feet below it both stay open
    width, apex, leg = 30, 4, 4
    a0 = (width - apex) / 2
    outer = polygon((a0, 9), (a0 + apex, 9), (width, 24), (0, 24))
    slope = a0 / 15  # px to the side per row
    # the inner sides are the outer ones moved inwards by a leg's width; they meet below the apex
    inner = polygon((width / 2, 9 + (2 * leg - apex) / (2 * slope)), (width - leg, 24), (leg, 24))
    crossbar = also(box(0, 18, width, 20), outer)
    return union(minus(outer, inner), crossbar), width


def letter_er():
    stem = box(0, 9, STEM, 24)
    bowl = minus(rounded(0, 9, 22, 18, tr=5, br=5), rounded(STEM, 11, 18, 16, tr=2, br=2))
    return union(stem, bowl), 22


def letter_i():
    width = 24
    right = width - STEM
    diagonal = polygon((STEM, 18.5), (right, 9), (right, 14.5), (STEM, 24))
    return union(box(0, 9, STEM, 24), box(right, 9, width, 24), diagonal), width


def letter_es():
    ring = minus(rounded(0, 9, 26, 24, 7.5, 7.5, 7.5, 7.5), rounded(4, 11, 22, 22, 5.5, 5.5, 5.5, 5.5))
    return minus(ring, box(16, 14, 27, 19)), 26


TITLE = [letter_ve, letter_ie, letter_de, letter_a, letter_er, letter_i, letter_es]  # ВЕДАРИС


# --- sampling ---------------------------------------------------------------------------------

def sample(shape, width):
    """The letter's samples as bit rows: row j holds SUB samples per pixel, from y 0 (x from -2)."""
    rows = []
    for j in range(H * SUB):
        y = (j + 0.5) / SUB
        bits = 0
        if CAP_TOP - 1 <= y < BASELINE + 2:
            for i in range((width + 4) * SUB):
                if shape((i + 0.5) / SUB - 2, y):
                    bits |= 1 << i
        rows.append(bits)
    return rows


def dilate(rows, radius):
    """Every sample within radius samples of one in rows (a round pen)."""
    out = [0] * len(rows)
    for dy in range(-radius, radius + 1):
        reach = math.isqrt(radius * radius - dy * dy)
        for j, bits in enumerate(rows):
            if bits and 0 <= j + dy < len(rows):
                spread = bits
                for s in range(1, reach + 1):
                    spread |= (bits << s) | (bits >> s)
                out[j + dy] |= spread
    return out


def coverage(rows, px, py):
    """The share (0 to 1) of pixel (px, py)'s samples set in rows, px counted from x -2."""
    mask = (1 << SUB) - 1
    n = sum(bin((rows[py * SUB + k] >> (px * SUB)) & mask).count('1') for k in range(SUB))
    return n / (SUB * SUB)


def quantised(a, steps=4):
    return round(a * steps) / steps


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rgb(hexc):
    return tuple(int(hexc[i:i + 2], 16) for i in (1, 3, 5))


def hexc(c):
    return '#%02x%02x%02x' % tuple(round(v) for v in c)


def letter_pixels(make):
    """(fill share, ink share) per pixel of one letter, x from its left outline column."""
    shape, width = make()
    fill = sample(shape, width)
    ink = dilate(fill, SUB)
    shares = {}
    for py in range(H):
        for px in range(width + 4):
            a_ink = quantised(coverage(ink, px, py))
            if a_ink >= 0.5:
                shares[(px, py)] = (quantised(coverage(fill, px, py)), a_ink)
    left = min(x for x, _ in shares)
    return {(x - left, y): s for (x, y), s in shares.items()}


def profiles(shares):
    """Per cap row, the letter's leftmost and rightmost ink column (None where it has none)."""
    out = {}
    for y in range(CAP_TOP - 1, BASELINE + 1):
        xs = [x for (x, yy) in shares if yy == y]
        out[y] = (min(xs), max(xs)) if xs else None
    return out


def gaps_between(letters):
    """Gaps (px, between ink boxes) that leave about the same white between every two letters.

    The white between two letters is summed over the cap rows; a letter's open side (the slant
    of А, the foot of Р, the mouth of С) counts at most SPACING_DEPTH px deep, as the eye takes
    it for space only so far. The gaps together fill the title's width exactly.
    """
    extra = []
    for a, b in zip(letters, letters[1:]):
        pa, pb = profiles(a), profiles(b)
        right_a = max(x for x, _ in a)
        e = 0
        for y in pa:
            ra = right_a - pa[y][1] if pa[y] else SPACING_DEPTH
            lb = pb[y][0] if pb[y] else SPACING_DEPTH
            e += min(ra, SPACING_DEPTH) + min(lb, SPACING_DEPTH)
        extra.append(e)
    rows = BASELINE - CAP_TOP + 2
    inks = sum(max(x for x, _ in s) + 1 for s in letters)
    room = RIGHT - LEFT + 1 - inks
    area = (room * rows + sum(extra)) / len(extra)
    wanted = [(area - e) / rows for e in extra]
    # whole pixels, keeping the sum
    gaps, carried = [], 0.0
    for g in wanted:
        carried += g
        gaps.append(round(carried) - sum(gaps))
    assert sum(gaps) == room, (gaps, room)
    return gaps


def main():
    letters = [letter_pixels(make) for make in TITLE]
    gaps = gaps_between(letters)

    shares = {}
    x = LEFT
    for s, gap in zip(letters, gaps + [0]):
        for (px, py), v in s.items():
            shares[(px + x, py)] = v
        x += max(px for px, _ in s) + 1 + gap

    px = {}
    # the reflection: mirrored about the floor, fading to white
    n = REFLECTION_END - FLOOR
    for (x, y), (a_fill, a_ink) in shares.items():
        ry = 2 * FLOOR - 1 - y
        if FLOOR <= ry <= REFLECTION_END:
            # faint as it is, the reflection needs fewer shades at its edges than the letters
            share = quantised(a_fill / a_ink, 2)
            c = mix(mix(REFLECT_LINE, REFLECT_FILL, share), WHITE, quantised(1 - a_ink, 2))
            px[(x, ry)] = hexc(mix(c, WHITE, ((ry - FLOOR) / n) ** 0.8))
    for (x, y), (a_fill, a_ink) in shares.items():
        fill = rgb(FILL[min(max(y, CAP_TOP), BASELINE)])
        c = mix(mix(OUTLINE, fill, a_fill / a_ink), PANEL, 1 - a_ink)
        px[(x, y)] = hexc(c)

    xs = [p[0] for p in shares]
    ys = [p[1] for p in shares]
    assert (min(xs), max(xs), min(ys), max(ys)) == (LEFT, RIGHT, CAP_TOP - 1, FLOOR), \
        (min(xs), max(xs), min(ys), max(ys))
    colours = len(set(px.values()))
    assert colours <= 127, f'{colours} colours, the table has room for 127'

    note = ('Image1: the title "ВЕДАРИС", mid-blue with a glossy band, and its reflection fading '
            'to white. Written by draw.py pixel for pixel.')
    write('title.svg', pixel_rows_svg(W, H, lambda x, y: px.get((x, y)), note))
    print('title.svg: letters', min(xs), '..', max(xs), 'rows', min(ys), '..', max(ys),
          'gaps', gaps, colours, 'colours')


if __name__ == '__main__':
    main()
