"""Draws Image1, the stand's title picture: the program's name "ВЕДАРИС" in bold sans-serif
capitals with a glossy band, and below it its reflection on a glossy floor.

Run from this folder: python3 draw.py   (writes title.svg)

The capitals are drawn here as shapes of their own (bars, bowls, slanted strokes) in a wide,
heavy grotesque, so that from the back of the room the seven of them read as one word across
the title's width, with gaps of a few pixels between them rather than a letter's width: upright
stems 6 px and bars 2 px inside a dark outline of 1 px, dark enough to stand 3:1 from the panel
even washed out by a projector; every letter keeps its natural build at 15 px (a Д with its base
bar and two legs below it, an А open at the foot, its crossbar high over long legs, with a clear
counter above it). The glossy band runs between the top bars and the middle ones, so that it
never washes out a bar. Stems and bars lie on whole pixels and stay crisp; curves and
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
# dark enough that washed out by a projector it still stands 3:1 from the panel
OUTLINE = (0x08, 0x1c, 0x44)
# fill colour per row of the letters: mid-blue, a light glossy band across the middle (between
# the top and the middle bars), deeper blue below it
FILL = {
    9: '#3b87e4', 10: '#3f8de8', 11: '#69abf2', 12: '#9fcbf8', 13: '#c4e0fc', 14: '#8dbef4',
    15: '#2a78dc', 16: '#2370d6', 17: '#206ad0', 18: '#1e65c9', 19: '#1c60c2', 20: '#1a5bbb',
    21: '#1856b3', 22: '#1651ab', 23: '#1651ab', 24: '#1651ab',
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
# A wide, heavy face, so that the seven capitals fill the title's width as one word with narrow
# gaps between them: upright stems are STEM px, bars BAR px; the dark outline adds a pixel on
# each side, and round or slanted strokes are drawn a little heavier, as they look lighter than
# upright ones. The bars stand on rows 9 and 10, 15 and 16, 22 and 23, clear of the glossy band.
STEM, BAR = 6, 2


def letter_ve():
    width = 38
    stem = box(0, 9, STEM, 24)
    upper = minus(rounded(0, 9, width - 4, 17, tr=5, br=4), rounded(STEM, 11, width - 4 - STEM, 15, tr=2, br=2))
    lower = minus(rounded(0, 15, width, 24, tr=5, br=5), rounded(STEM, 17, width - STEM, 22, tr=2.5, br=2.5))
    return union(stem, upper, lower), width


def letter_ie():
    width = 32
    return union(box(0, 9, STEM, 24), box(0, 9, width, 9 + BAR), box(0, 15, width - 4, 15 + BAR),
                 box(0, 24 - BAR, width, 24)), width


def letter_de():
    # a slanted left side and an upright right stem under one top bar, standing on a base bar
    # that runs out past both and ends in a leg on either side below the baseline
    width = 42
    left = polygon((11, 9), (17, 9), (10, 21), (4, 21))
    body = union(left, box(11, 9, width - 4, 9 + BAR), box(width - 4 - STEM, 9, width - 4, 21))
    base = box(0, 21, width, 23)
    legs = union(box(0, 20, 4, 25), box(width - 4, 20, width, 25))
    return union(body, base, legs), width


def letter_a():
    # two slanted legs meeting in a flat apex; the crossbar stands high, so that a clear counter
    # stays open over it and the legs run on well below it to their feet
    width, apex, leg = 40, 8, 6
    a0 = (width - apex) / 2
    outer = polygon((a0, 9), (a0 + apex, 9), (width, 24), (0, 24))
    slope = a0 / 15  # px to the side per row
    # the inner sides are the outer ones moved inwards by a leg's width; they meet below the apex
    inner = polygon((width / 2, 9 + (2 * leg - apex) / (2 * slope)), (width - leg, 24), (leg, 24))
    crossbar = also(box(0, 16, width, 16 + BAR), outer)
    return union(minus(outer, inner), crossbar), width


def letter_er():
    width = 36
    stem = box(0, 9, STEM, 24)
    bowl = minus(rounded(0, 9, width, 19, tr=5, br=5), rounded(STEM, 11, width - STEM, 17, tr=2.5, br=2.5))
    return union(stem, bowl), width


def letter_i():
    width = 38
    right = width - STEM
    diagonal = polygon((STEM, 17), (right, 9), (right, 16), (STEM, 24))
    return union(box(0, 9, STEM, 24), box(right, 9, width, 24), diagonal), width


def letter_es():
    width = 38
    ring = minus(rounded(0, 9, width, 24, 7.5, 7.5, 7.5, 7.5), rounded(STEM, 11, width - STEM, 22, 5, 5, 5, 5))
    return minus(ring, box(width - 13, 14, width + 1, 19)), width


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
