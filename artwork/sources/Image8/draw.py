"""Draws Image8, the stand's city panorama (1200 x 318): two nearly identical copies of a 600 px
wide cartoon city side by side; only their clouds differ a little.

Run from this folder: python3 draw.py   (writes city.svg)

Bands that the stand relies on: the sky, clouds and tower tops on rows 28 to 104 (the bird's
rows); the trees on a lawn rising towards the middle of each half (rows about 273 to 299); the
road on rows 300 to 317, a darker line along its top and a white stripe on rows 310 to 312 (the
car's wheels stand on picture row 311).
"""

import math
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.svg import XML_DECLARATION, comment, svg_tag, write  # noqa: E402

W, H = 1200, 318
HALF = 600

INK = '#2b3440'          # outline of the buildings
SKY_TOP = '#58aef0'
SKY_LOW = '#d2ecfc'

out = []


def el(s):
    out.append(s)


def rect(x, y, w, h, fill, stroke=None, sw=2.0, extra=''):
    st = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ''
    el(f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" fill="{fill}"{st}{extra}/>')


def poly(points, fill, stroke=None, sw=2.0, extra=''):
    pts = ' '.join(f'{x:g},{y:g}' for x, y in points)
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ''
    el(f'<polygon points="{pts}" fill="{fill}"{st}{extra}/>')


def path(d, fill, stroke=None, sw=2.0, extra=''):
    st = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ''
    el(f'<path d="{d}" fill="{fill}"{st}{extra}/>')


def lawn_top(x):
    """The lawn's top edge: row 288 at the ends of a half, rising to 273 in its middle."""
    u = (x % HALF) / HALF
    return 288.0 - 15.0 * math.sin(math.pi * u)


# ---------------------------------------------------------------------------------------------
# clouds

def cloud(cx, cy, s, puffs):
    """A puffy white cloud: circles (dx, dy, r) in units of s over a flat bottom."""
    circles = [(cx + dx * s, cy + dy * s, r * s) for dx, dy, r in puffs]
    left = min(x - r for x, _, r in circles)
    right = max(x + r for x, _, r in circles)
    bottom = cy + 0.55 * s * max(r for _, _, r in puffs)
    el('<g>')
    # outline first (slightly larger circles in a soft blue), then the white, then the shade
    for x, y, r in circles:
        el(f'<circle cx="{x:g}" cy="{y:g}" r="{r + 2:g}" fill="#9ecbea"/>')
    rect(left + 4, bottom - 6, right - left - 8, 8, '#9ecbea')
    for x, y, r in circles:
        el(f'<circle cx="{x:g}" cy="{y:g}" r="{r:g}" fill="#ffffff"/>')
    rect(left + 5, bottom - 6, right - left - 10, 6, '#e6f2fb')
    for x, y, r in circles:
        if r > 6:
            el(f'<circle cx="{x - r * 0.25:g}" cy="{y - r * 0.3:g}" r="{r * 0.45:g}" fill="#ffffff"/>')
    el('</g>')


PUFFS_BIG = [(-3.2, 0.4, 1.3), (-1.8, -0.5, 1.7), (0.0, -1.0, 2.1), (1.9, -0.3, 1.6), (3.3, 0.4, 1.2),
             (-0.9, 0.5, 1.4), (1.0, 0.5, 1.4)]
PUFFS_SMALL = [(-1.4, 0.3, 1.0), (0.0, -0.4, 1.4), (1.4, 0.3, 1.0)]
PUFFS_LONG = [(-3.0, 0.3, 1.0), (-1.5, -0.3, 1.4), (0.2, -0.6, 1.6), (1.9, -0.1, 1.3), (3.2, 0.4, 0.9)]


def clouds_upper(ox, variant):
    if variant == 0:
        cloud(ox + 105, 58, 13, PUFFS_BIG)
        cloud(ox + 232, 34, 8, PUFFS_SMALL)
    else:
        cloud(ox + 118, 54, 13, PUFFS_BIG[:5] + [(-0.9, 0.5, 1.4)])
        cloud(ox + 40, 86, 7, PUFFS_SMALL)


def clouds_right(ox, variant):
    # behind the towers on the right of the half
    if variant == 0:
        cloud(ox + 505, 128, 12, PUFFS_LONG)
        cloud(ox + 352, 84, 7, PUFFS_SMALL)
    else:
        cloud(ox + 520, 122, 12, PUFFS_LONG)
        cloud(ox + 470, 70, 7, PUFFS_SMALL)


# ---------------------------------------------------------------------------------------------
# buildings

GROUND = 292   # hidden behind the trees and the lawn


def distant_towers(ox):
    pale, line = '#bfd0de', '#a5b9cb'
    for x, top, w in ((22, 150, 48), (104, 116, 40), (184, 128, 30), (318, 96, 40),
                      (462, 108, 42), (548, 134, 44)):
        rect(ox + x, top, w, GROUND - top, pale, line, 1.5)
        for y in range(top + 8, GROUND, 9):
            rect(ox + x + 5, y, w - 10, 3, '#d6e2ec')
    # a thin mast on one of them
    rect(ox + 336, 78, 3, 19, '#a5b9cb')


def block_pale(ox):
    # 1: a pale blue-grey block
    x0, x1, top = 0, 62, 178
    rect(ox + x0, top, x1 - x0, GROUND - top, '#a9bccd', INK)
    for y in range(top + 10, GROUND, 14):
        for x in range(x0 + 7, x1 - 8, 12):
            rect(ox + x, y, 7, 7, '#dfe8f0', '#7d91a4', 1)


def block_bands(ox, x0, x1, top, fill, band, light):
    rect(ox + x0, top, x1 - x0, GROUND - top, fill, INK)
    rect(ox + x0 + 3, top + 3, x1 - x0 - 6, 4, light)
    for y in range(top + 12, GROUND, 13):
        rect(ox + x0 + 6, y, x1 - x0 - 12, 6, band, '#3d4a59', 1)
        rect(ox + x0 + 8, y + 1, (x1 - x0) * 0.35, 2, '#8fb4d6')


def glass_tower(ox):
    # 3: a white glass tower with a blue roof
    x0, x1, top = 140, 200, 102
    rect(ox + x0, top, x1 - x0, GROUND - top, '#f6f9fc', INK)
    for x in range(x0 + 8, x1 - 4, 8):
        rect(ox + x, top + 4, 1.5, GROUND - top - 4, '#b9d3e6')
    for y in range(top + 10, GROUND, 10):
        rect(ox + x0 + 2, y, x1 - x0 - 4, 1.5, '#cfe0ee')
    poly([(ox + x0 + 6, top + 12), (ox + x0 + 20, top + 12), (ox + x0 + 8, top + 60),
          (ox + x0 + 2, top + 60)], '#ffffff')
    # blue roof: a low gable with a cap
    poly([(ox + x0 - 4, top + 1), (ox + x1 + 4, top + 1), (ox + x1 - 10, top - 18),
          (ox + x0 + 10, top - 18)], '#2d6fd2', INK)
    rect(ox + x0 + 22, top - 26, 16, 8, '#2d6fd2', INK)
    poly([(ox + x0 + 4, top - 2), (ox + x0 + 13, top - 15), (ox + x0 + 26, top - 15),
          (ox + x0 + 22, top - 2)], '#5a95ea')


def stepped_skyscraper(ox):
    # 4: a beige stepped skyscraper narrowing to a slender top
    steps = [(205, 295, 160), (217, 283, 118), (229, 271, 82), (239, 261, 54), (246, 254, 34)]
    fill, win = '#e6cf9e', '#8b6b3c'
    for i, (x0, x1, top) in enumerate(steps):
        bottom = GROUND if i == 0 else steps[i - 1][2] + 1
        rect(ox + x0, top, x1 - x0, bottom - top, fill, '#6e5630')
        rect(ox + x0 + 2, top + 2, 3, bottom - top - 3, '#f3e2bc')
        if x1 - x0 >= 20:
            for y in range(top + 7, bottom - 4, 9):
                for x in range(x0 + 6, x1 - 5, 7):
                    rect(ox + x, y, 3.5, 4.5, win)
    # spire
    poly([(ox + 248, 34), (ox + 250, 12), (ox + 252, 34)], '#c9ad74', '#6e5630', 1.5)


def blue_glass_block(ox):
    # 5: a dark blue glass block with a grid of windows
    x0, x1, top = 295, 376, 138
    rect(ox + x0, top, x1 - x0, GROUND - top, '#27487e', INK)
    rect(ox + x0 + 2, top + 2, x1 - x0 - 4, 4, '#3b64a6')
    for y in range(top + 10, GROUND, 11):
        for x in range(x0 + 6, x1 - 8, 10):
            rect(ox + x, y, 7, 7, '#6d97d2')
            rect(ox + x, y, 3, 3, '#a9c8ef')


def grey_tower(ox):
    # 6: a tall grey tower with vertical window strips and two antennas on its roof
    x0, x1, top = 378, 441, 64
    # antennas
    rect(ox + 391, 28, 3, top - 28, '#59626c')
    rect(ox + 387, 50, 11, 3, '#59626c')
    el(f'<circle cx="{ox + 392.5:g}" cy="27" r="2.5" fill="#e0412f" stroke="{INK}" stroke-width="1"/>')
    rect(ox + 425, 40, 3, top - 40, '#59626c')
    el(f'<circle cx="{ox + 426.5:g}" cy="39" r="2.2" fill="#e0412f" stroke="{INK}" stroke-width="1"/>')
    rect(ox + x0 + 6, top - 6, x1 - x0 - 12, 7, '#7c858f', INK)
    rect(ox + x0, top, x1 - x0, GROUND - top, '#959da6', INK)
    for x in range(x0 + 6, x1 - 5, 9):
        rect(ox + x, top + 8, 4, GROUND - top - 8, '#4e5965')
        rect(ox + x, top + 8, 1.5, GROUND - top - 8, '#8fa9c2')
    rect(ox + x0 + 2, top + 2, x1 - x0 - 4, 3, '#b8bfc6')


def buildings(ox):
    distant_towers(ox)
    block_pale(ox)
    block_bands(ox, 56, 141, 150, '#9da5ae', '#596a7e', '#c3c9cf')      # 2: grey office block
    glass_tower(ox)
    stepped_skyscraper(ox)
    blue_glass_block(ox)
    grey_tower(ox)
    block_bands(ox, 441, 600, 160, '#a6aeb6', '#5f7085', '#c8cdd2')     # 7: grey block


# ---------------------------------------------------------------------------------------------
# trees, lawn and road

TRUNK = '#7a4a22'
TRUNK_INK = '#3e2410'


def conifer(x, base, h):
    w = h * 0.42
    rect(x - 2.5, base - h * 0.18, 5, h * 0.18 + 2, TRUNK, TRUNK_INK, 1.2)
    for i in range(3):
        t0 = base - h * 0.16 - i * h * 0.24
        top = t0 - h * 0.42
        ww = w * (1 - i * 0.22)
        poly([(x - ww, t0), (x, top), (x + ww, t0)], '#2d6a34', '#173a1c', 1.6)
        poly([(x - ww * 0.55, t0 - 2), (x - 1, top + 5), (x - 1, t0 - 2)], '#3d8646')


def deciduous(x, base, h):
    r = h * 0.3
    rect(x - 3, base - h * 0.4, 6, h * 0.4 + 2, TRUNK, TRUNK_INK, 1.2)
    cy = base - h + r
    for dx, dy, rr in ((-0.55, 0.25, 0.7), (0.55, 0.25, 0.7), (0, -0.2, 0.85), (0, 0.35, 0.7)):
        el(f'<circle cx="{x + dx * r:g}" cy="{cy + dy * r:g}" r="{rr * r + 1.6:g}" fill="#1f4f1c"/>')
    for dx, dy, rr in ((-0.55, 0.25, 0.7), (0.55, 0.25, 0.7), (0, -0.2, 0.85), (0, 0.35, 0.7)):
        el(f'<circle cx="{x + dx * r:g}" cy="{cy + dy * r:g}" r="{rr * r:g}" fill="#4f9e37"/>')
    el(f'<circle cx="{x - 0.3 * r:g}" cy="{cy - 0.35 * r:g}" r="{0.38 * r:g}" fill="#79c04f"/>')


def umbrella(x, base, h):
    w = h * 0.62
    rect(x - 2, base - h * 0.72, 4, h * 0.72 + 2, TRUNK, TRUNK_INK, 1.2)
    top = base - h
    path(f'M{x - w:g},{top + h * 0.3:g} Q{x - w * 0.8:g},{top:g} {x:g},{top:g} '
         f'Q{x + w * 0.8:g},{top:g} {x + w:g},{top + h * 0.3:g} '
         f'Q{x + w * 0.5:g},{top + h * 0.42:g} {x:g},{top + h * 0.36:g} '
         f'Q{x - w * 0.5:g},{top + h * 0.42:g} {x - w:g},{top + h * 0.3:g} Z',
         '#c2dc63', '#607a1e', 1.6)
    path(f'M{x - w * 0.7:g},{top + h * 0.2:g} Q{x - w * 0.4:g},{top + h * 0.05:g} {x:g},{top + h * 0.06:g}',
         'none', '#e6f39a', 2.0)


TREES = [  # kind, x in the half, height
    ('d', 10, 54), ('c', 36, 64), ('u', 66, 46), ('d', 96, 58), ('c', 124, 70), ('d', 152, 52),
    ('u', 184, 50), ('c', 214, 68), ('d', 244, 60), ('u', 276, 48), ('c', 304, 72),
    ('d', 334, 56), ('u', 366, 50), ('c', 396, 66), ('d', 426, 58), ('u', 458, 46),
    ('c', 488, 68), ('d', 518, 54), ('u', 550, 48), ('c', 578, 62),
]


def trees(ox):
    for kind, x, h in TREES:
        base = lawn_top(x) + 6
        {'c': conifer, 'd': deciduous, 'u': umbrella}[kind](ox + x, base, h)


def lawn():
    pts = [(x, lawn_top(x)) for x in range(0, W + 1, 10)]
    d = 'M0,300 ' + ' '.join(f'L{x:g},{y:.2f}' for x, y in pts) + f' L{W},300 Z'
    path(d, '#68b944')
    d2 = 'M0,300 ' + ' '.join(f'L{x:g},{y + 8:.2f}' for x, y in pts) + f' L{W},300 Z'
    path(d2, '#5aa83a')
    d3 = ' '.join(('M' if i == 0 else 'L') + f'{x:g},{y:.2f}' for i, (x, y) in enumerate(pts))
    path(d3, 'none', '#3f8a29', 2.5)
    # tufts of grass
    rnd = random.Random(7)
    for i in range(130):
        x = rnd.uniform(4, W - 4)
        y = rnd.uniform(lawn_top(x) + 5, 297)
        path(f'M{x - 2:.1f},{y + 2:.1f} L{x:.1f},{y - 2:.1f} L{x + 2:.1f},{y + 2:.1f}', 'none',
             '#8fd162', 1.2)


def road():
    rect(0, 300, W, 18, '#c1c5ca')
    rect(0, 300, W, 2, '#6b7178')       # the darker line along the top edge
    rect(0, 302, W, 1, '#a3a8ae')
    rect(0, 310, W, 3, '#ffffff')       # the white stripe, rows 310 to 312


def main():
    el(XML_DECLARATION)
    el(comment("Image8: the stand's city panorama, two nearly identical 600 px halves side by side. "
               'Written by draw.py.'))
    el(svg_tag(W, H, unit=''))
    el('<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
       f'<stop offset="0" stop-color="{SKY_TOP}"/><stop offset="0.9" stop-color="{SKY_LOW}"/>'
       '</linearGradient></defs>')
    rect(0, 0, W, 300, 'url(#sky)')
    for half in (0, 1):
        ox = half * HALF
        clouds_upper(ox, half)
        clouds_right(ox, half)
    for half in (0, 1):
        buildings(half * HALF)
    lawn()
    for half in (0, 1):
        trees(half * HALF)
    road()
    el('</svg>')
    write('city.svg', '\n'.join(out) + '\n')
    print('city.svg written')


if __name__ == '__main__':
    main()
