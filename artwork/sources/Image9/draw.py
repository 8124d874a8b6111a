#!/usr/bin/env python3
"""Draws landscape.svg: the autumn landscape behind the opposite-directions scene, with the
railway track along the bottom and the X axis along the top.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(the 0 and X of the axis are written into the SVG as Liberation Sans Bold outlines).

Binding: sky 234,247,249; the axis in 34,90,106: line rows 13-15 from x 28 to the head's tip at
x 1133, head rows 7-21, bold 0 at x 8-21 rows 13-31, bold X at x 1148-1162 rows 13-31; the rail
rows 277-280, ballast and sleeper ends rows 281-294 (a sleeper every 55 px), a dark line on row
295, the bottom rows yellow."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.glyphs import font, glyph_in_box  # noqa: E402
from drawing.svg import beside, box_path, comment, crisp_block, document, indented, write  # noqa: E402

W, H = 1200, 300

SKY = '#eaf7f9'
TEAL = '#225a6a'
MEADOW = '#f4d54a'
MEADOW_SHADE = '#dcb334'
MEADOW_EDGE = '#c79a26'
OUTLINE = '#4a2413'
TRUNK = '#5a3219'
TRUNK_DARK = '#3a1d0e'
ORANGE = '#f28c22'
ORANGE_LIGHT = '#f8b443'
RED = '#d9412a'
RED_LIGHT = '#ee6a3c'
DEEP_RED = '#a92a1c'
GOLD = '#f6c232'
RAIL = '#8e949c'
BALLAST = '#ddd6c4'
PEBBLE = '#b3aa95'
SLEEPER = '#4b2d1a'
DARK_LINE = '#2b2620'

FIXED = [SKY, TEAL, MEADOW, MEADOW_SHADE, MEADOW_EDGE, OUTLINE, TRUNK, TRUNK_DARK, ORANGE, ORANGE_LIGHT,
         RED, RED_LIGHT, DEEP_RED, GOLD, RAIL, BALLAST, PEBBLE, SLEEPER, DARK_LINE]


def meadow_top(x):
    """The meadow's skyline: rises gently from left to right."""
    return 236 - 62 * x / W


# A crown is a cloud of circles: (dx, dy, r) in units of the crown's radius.
CROWN = [(0, -0.5, 0.52), (-0.52, -0.18, 0.46), (0.5, -0.22, 0.47), (-0.78, 0.28, 0.36),
         (0.78, 0.24, 0.38), (-0.3, 0.36, 0.46), (0.32, 0.38, 0.44), (0, 0, 0.6),
         (-0.2, -0.72, 0.3), (0.28, -0.68, 0.3)]
CROWN_TOP = 1.02   # how far above the centre the cloud reaches, in radii
STRETCH = 1.2      # crowns are a little taller than wide

SCHEMES = {
    'orange': (ORANGE, ORANGE_LIGHT, RED),
    'red': (RED, RED_LIGHT, DEEP_RED),
    'deep': (DEEP_RED, RED, OUTLINE),
    'amber': (ORANGE, GOLD, DEEP_RED),
}


def crown(cx, cy, r, scheme, flip=False):
    base, light, dark = SCHEMES[scheme]
    s = -1 if flip else 1
    circles = [(cx + s * dx * r, cy + dy * r * STRETCH, rr * r) for dx, dy, rr in CROWN]
    out = []
    out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{q + 2:.1f}" fill="{OUTLINE}"/>' for x, y, q in circles]
    out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{q:.1f}" fill="{base}"/>' for x, y, q in circles]
    # darker lower part and light patches in the upper left, inside the crown
    out += [f'<circle cx="{x + s * 0.05 * r:.1f}" cy="{y + 0.12 * r:.1f}" r="{q * 0.62:.1f}" fill="{dark}"/>'
            for x, y, q in circles if y > cy + 0.2 * r]
    out += [f'<circle cx="{x:.1f}" cy="{y + 0.02 * r:.1f}" r="{q * 0.55:.1f}" fill="{base}"/>'
            for x, y, q in circles if y > cy + 0.2 * r]
    out += [f'<circle cx="{x - s * 0.08 * r:.1f}" cy="{y - 0.08 * r:.1f}" r="{q * 0.42:.1f}" fill="{light}"/>'
            for x, y, q in circles if y < cy - 0.1 * r]
    # a few leaf marks
    for k, (dx, dy) in enumerate(((-0.45, 0.05), (0.15, -0.35), (0.55, 0.1), (-0.1, 0.45), (0.35, 0.55))):
        x, y = cx + s * dx * r, cy + dy * r
        col = dark if k % 2 else light
        out.append(f'<path d="M{x:.1f},{y:.1f} q{2.5 * s:.1f},-3 {5 * s:.1f},0 q{-2.5 * s:.1f},3 {-5 * s:.1f},0 z" '
                   f'fill="{col}"/>')
    return out


def tree(x, base, crown_cy, r, scheme, flip=False):
    """A trunk from the ground (base) up into the crown, with two branches."""
    w = max(6, r * 0.22)
    top = crown_cy
    out = [f'<path d="M{x - w / 2 - 2:.1f},{base:.1f} Q{x - w / 2:.1f},{base - 8:.1f} {x - w / 2:.1f},{base - 14:.1f} '
           f'L{x - w / 2 + 1:.1f},{top:.1f} H{x + w / 2 - 1:.1f} L{x + w / 2:.1f},{base - 14:.1f} '
           f'Q{x + w / 2:.1f},{base - 8:.1f} {x + w / 2 + 2:.1f},{base:.1f} Z" fill="{TRUNK}" stroke="{TRUNK_DARK}" '
           f'stroke-width="2" stroke-linejoin="round"/>',
           f'<path d="M{x:.1f},{top + r * 0.45:.1f} L{x - r * 0.45:.1f},{top - r * 0.05:.1f}" stroke="{TRUNK_DARK}" '
           f'stroke-width="{w * 0.55:.1f}" stroke-linecap="round"/>',
           f'<path d="M{x:.1f},{top + r * 0.3:.1f} L{x + r * 0.4:.1f},{top - r * 0.15:.1f}" stroke="{TRUNK_DARK}" '
           f'stroke-width="{w * 0.5:.1f}" stroke-linecap="round"/>',
           f'<rect x="{x - w / 2 + 2:.1f}" y="{top + 4:.1f}" width="2" height="{base - top - 20:.1f}" '
           f'fill="{TRUNK_DARK}" opacity="0.6"/>']
    out.append(f'<ellipse cx="{x:.1f}" cy="{base:.1f}" rx="{r * 0.7:.1f}" ry="3" fill="{MEADOW_SHADE}"/>')
    return out


def bush(x0, x1, top, scheme):
    """A low bush filling the box x0..x1 (columns) from row top to its foot on row 265."""
    base, light, dark = SCHEMES[scheme]
    bottom = 266.0
    w = x1 + 1 - x0
    h = bottom - top
    n = max(2, round(w / 28))
    blobs = []
    for i in range(n):
        rr = min(w / n * 0.75, h * 0.55) * (1.0 if i % 2 else 0.85)
        blobs.append(((i + 0.5) / n, bottom - rr, rr))
    rr = h * 0.55
    blobs.append((0.5, top + 2 + rr, rr))          # the tallest blob in the middle sets the top
    # spread the blobs so that, with their 2 px outline, the end ones touch x0 and x1
    (t0, _, q0), (tn, _, qn) = blobs[0], blobs[n - 1]
    scale = (w - 4 - q0 - qn) / ((tn - t0) * w)
    shift = x0 + 2 + q0 - scale * t0 * w
    blobs = [(shift + scale * t * w, y, q) for t, y, q in blobs]
    out = [f'<ellipse cx="{x0 + w / 2:.1f}" cy="{bottom - 1.5:.1f}" rx="{w / 2 - 2:.1f}" ry="3" fill="{MEADOW_SHADE}"/>']
    out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{q + 2:.1f}" fill="{OUTLINE}"/>' for x, y, q in blobs]
    out += [f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{q:.1f}" fill="{base}"/>' for x, y, q in blobs]
    out += [f'<circle cx="{x - q * 0.25:.1f}" cy="{y - q * 0.3:.1f}" r="{q * 0.45:.1f}" fill="{light}"/>'
            for x, y, q in blobs]
    out += [f'<rect x="{x0 + 4:.1f}" y="{bottom - 5:.1f}" width="{w - 8:.1f}" height="2" fill="{dark}"/>']
    # the bush's foot flat on the ground: meadow below row 265, an outline on rows 264-265
    out.append(f'<rect x="{x0 - 2}" y="266" width="{w + 4}" height="10" fill="{MEADOW}"/>')
    out.append(f'<rect x="{x0 + 1}" y="264" width="{w - 2}" height="2" fill="{OUTLINE}" rx="1"/>')
    return out


def main():
    sans_bold = font('Liberation Sans:bold')
    back, front = [], []

    # meadow: everything under its skyline down to the rail
    skyline = f'M0,{meadow_top(0):.1f} L{W},{meadow_top(W):.1f}'
    back.append(f'<path d="{skyline} V277 H0 Z" fill="{MEADOW}"/>')
    back.append(f'<path d="{skyline}" fill="none" stroke="{MEADOW_EDGE}" stroke-width="2"/>')
    # grass tufts
    for i, x in enumerate(range(30, W, 47)):
        y = meadow_top(x) + 12 + (i * 37) % (268 - meadow_top(x) - 16)
        front.append(f'<path d="M{x},{y:.1f} l2,-6 l1,6 l2,-5 l1,5 z" fill="{MEADOW_EDGE}"/>')

    # the grove on the right half: taller towards the right edge, a back row of darker crowns
    # between the front trees; given as x, ground, crown top, crown radius, colours, mirrored
    back_row = [
        (640, 250, 168, 30, 'deep', True),
        (700, 248, 152, 36, 'amber', False),
        (772, 250, 136, 42, 'deep', True),
        (845, 248, 120, 46, 'amber', False),
        (918, 250, 106, 50, 'deep', False),
        (992, 248, 92, 54, 'amber', True),
        (1068, 250, 80, 56, 'deep', False),
        (1142, 248, 65, 58, 'amber', True),
    ]
    front_row = [
        (608, 262, 170, 30, 'amber', False),
        (668, 258, 156, 36, 'red', True),
        (736, 264, 142, 42, 'orange', False),
        (808, 258, 128, 46, 'red', False),
        (880, 265, 114, 50, 'amber', True),
        (954, 260, 100, 54, 'orange', True),
        (1030, 266, 86, 57, 'red', False),
        (1106, 260, 69, 59, 'orange', False),
        (1180, 264, 57, 60, 'red', True),
    ]
    for row in (back_row, front_row):
        for x, base, top, r, scheme, flip in row:
            cy = top + 2 + CROWN_TOP * r * STRETCH
            back += tree(x, base, cy + r * 0.5, r, scheme, flip)
        for x, base, top, r, scheme, flip in row:
            back += crown(x, top + 2 + CROWN_TOP * r * STRETCH, r, scheme, flip)

    # low orange and red bushes along the left part
    bushes = [(15, 88, 226, 'orange'), (80, 150, 238, 'red'), (146, 226, 215, 'orange'),
              (220, 284, 232, 'red'), (278, 346, 222, 'orange'), (340, 410, 236, 'red')]
    for x0, x1, top, scheme in bushes:
        front += bush(x0, x1, top, scheme)

    # fallen leaves on the meadow
    for i, x in enumerate(range(440, 1190, 61)):
        y = 262 + (i * 5) % 11
        col = (ORANGE, RED, GOLD)[i % 3]
        front.append(f'<path d="M{x},{y} q3,-3 6,0 q-3,3 -6,0 z" fill="{col}"/>')

    # the track, whole rows
    crisp = [f'<rect x="0" y="277" width="{W}" height="4" fill="{RAIL}"/>',
             f'<rect x="0" y="281" width="{W}" height="14" fill="{BALLAST}"/>']
    for i, x in enumerate(range(-3, W, 9)):
        y = 284 + (i * 7) % 9
        crisp.append(f'<rect x="{x}" y="{y}" width="3" height="2" fill="{PEBBLE}"/>')
    for x in range(14, W, 55):
        crisp.append(f'<rect x="{x}" y="281" width="16" height="12" fill="{SLEEPER}"/>')
        crisp.append(f'<rect x="{x - 2}" y="293" width="20" height="2" fill="{PEBBLE}"/>')
    crisp.append(f'<rect x="0" y="295" width="{W}" height="1" fill="{DARK_LINE}"/>')
    crisp.append(f'<rect x="0" y="296" width="{W}" height="4" fill="{MEADOW}"/>')

    # the X axis
    axis = [(28, 13, 1113 - 28, 3)]
    for i in range(21):                       # head from x 1113 (rows 7..21) to the tip x 1133 (row 14)
        top = 7 + round(7 * i / 20)
        bottom = 21 - (top - 7)
        axis.append((1113 + i, top, 1, bottom - top + 1))
    letters = [glyph_in_box(sans_bold, '0', 8, 13, 21, 31), glyph_in_box(sans_bold, 'X', 1148, 13, 1162, 31)]

    sky = f'<rect x="0" y="0" width="{W}" height="{H}" fill="{SKY}" shape-rendering="crispEdges"/>'
    axis_path = f'<path fill="{TEAL}" d="{box_path(axis)} {" ".join(letters)}"/>'
    body = (indented([comment('Autumn landscape with the railway track and the X axis.'), sky] + back + front)
            + crisp_block(crisp + [axis_path]))
    write(beside(__file__, 'landscape.svg'), document(W, H, body))


main()
