#!/usr/bin/env python3
"""Draws platform.svg: the railway flat wagon of the opposite-directions scene, side view.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(the small lettering is written into the SVG as Liberation Sans outlines).

Binding edges: the deck's top edge is row 0 from x 17 to 467; the sill with the buffers spans
x 3 to 481; the wheels reach row 49 (the bottom row), so in the panel they stand on the rail."""
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.glyphs import font, text_path  # noqa: E402
from drawing.svg import beside, comment, crisp_block, document, indented, write  # noqa: E402

W, H = 485, 50

OUTLINE = '#161a2e'
NAVY = '#1f2b63'
NAVY_LIGHT = '#34469a'
STANCHION = '#e4ebf3'
SILL = '#8b8c68'
SILL_DARK = '#6c6d4f'
SILL_LIGHT = '#a6a783'
WHITE = '#ffffff'
RED = '#e2302b'
RED_DARK = '#8e1512'
STEEL = '#9aa0a8'
STEEL_DARK = '#3c4148'
WHEEL = '#17181b'
RIM = '#cfd4dc'
SPRING = '#d9cf9a'

LEFT_WHEELS = (46, 94)
RIGHT_WHEELS = (391, 439)


def bogie(c1, c2):
    mid = (c1 + c2) / 2
    parts = []
    # bolster from the sill down to the spring pack
    parts.append(f'<rect x="{mid - 9}" y="13" width="18" height="13" fill="{STEEL_DARK}" '
                 f'stroke="{OUTLINE}" stroke-width="1.5"/>')
    # side frame
    parts.append(f'<path d="M{c1 - 12},33 L{c1 - 5},28 L{mid - 11},24 H{mid + 11} L{c2 + 5},28 L{c2 + 12},33 '
                 f'L{c2 + 9},38 H{c1 - 9} Z" fill="{STEEL_DARK}" stroke="{OUTLINE}" stroke-width="2" '
                 f'stroke-linejoin="round"/>')
    # spring pack in the frame's window
    parts.append(f'<rect x="{mid - 8}" y="25.5" width="16" height="9" fill="{OUTLINE}"/>')
    for k in range(3):
        sx = mid - 7 + k * 5
        parts.append(f'<rect x="{sx}" y="26" width="4" height="8" rx="1" fill="{SPRING}"/>')
        for yy in (27.5, 29.5, 31.5):
            parts.append(f'<rect x="{sx}" y="{yy}" width="4" height="0.9" fill="{SILL_DARK}"/>')
    parts.append(f'<rect x="{mid - 10}" y="34" width="20" height="3" fill="{STEEL}" stroke="{OUTLINE}" '
                 f'stroke-width="1"/>')
    for c in (c1, c2):
        # wheel: black with a light rim and a grey hub; bottom edge at 49.8 so row 49 is solid
        parts.append(f'<circle cx="{c}" cy="39.8" r="10" fill="{WHEEL}"/>')
        parts.append(f'<circle cx="{c}" cy="39.8" r="7.6" fill="none" stroke="{RIM}" stroke-width="1.6"/>')
        parts.append(f'<circle cx="{c}" cy="39.8" r="3.2" fill="{STEEL}" stroke="{OUTLINE}" stroke-width="1"/>')
        parts.append(f'<circle cx="{c - 0.8}" cy="39" r="1" fill="{WHITE}"/>')
        # axle box on the side frame
        parts.append(f'<rect x="{c - 4}" y="29" width="8" height="6" rx="1" fill="{STEEL}" '
                     f'stroke="{OUTLINE}" stroke-width="1.2"/>')
    return parts


def main():
    sans = font('Liberation Sans:bold')
    p = []
    for c1, c2 in (LEFT_WHEELS, RIGHT_WHEELS):
        p += bogie(c1, c2)

    # side sill with the fish-belly between the bogies; its outer edge: x 10..475,
    # rows 7..14 at the ends, down to row 30 in the middle (the stroke adds 1 px outside the path)
    sill = ('M11,8 H475 V14 H372 L334,28.5 Q329,30 322,30 H163 Q156,30 151,28.5 L113,14 H11 Z')
    p.append(f'<path d="{sill}" fill="{SILL}" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>')
    # light upper band and shaded lower edge of the belly
    p.append(f'<rect x="12" y="9" width="462" height="1.5" fill="{SILL_LIGHT}"/>')
    p.append(f'<path d="M118,14 L152,26.6 Q157,28.2 163,28.2 H322 Q328,28.2 333,26.6 L367,14 Z" '
             f'fill="none" stroke="{SILL_DARK}" stroke-width="1.2"/>')
    # ribs of the belly
    for x in (138, 259, 347):
        top, bottom = 10.5, (29 if 160 <= x <= 325 else 14 + (29 - 14) * min(abs(x - 113), abs(372 - x)) / 39)
        p.append(f'<rect x="{x}" y="{top}" width="1.4" height="{bottom - top - 1:.1f}" fill="{SILL_DARK}"/>')

    # buffers: shanks, then the plates; the left plate is painted as a red disc
    p.append(f'<rect x="7.5" y="9.5" width="5" height="5" fill="{STEEL}" stroke="{OUTLINE}" stroke-width="1"/>')
    p.append(f'<rect x="472.5" y="9.5" width="5" height="5" fill="{STEEL}" stroke="{OUTLINE}" stroke-width="1"/>')
    p.append(f'<circle cx="7.5" cy="12" r="3.7" fill="{RED}" stroke="{RED_DARK}" stroke-width="1.6"/>')
    p.append(f'<circle cx="6.4" cy="10.8" r="1.1" fill="{WHITE}"/>')
    p.append(f'<rect x="476.8" y="5.8" width="4.4" height="12.4" rx="2" fill="{STEEL}" stroke="{OUTLINE}" '
             f'stroke-width="1.6"/>')
    p.append(f'<rect x="478.8" y="8" width="1.2" height="3" fill="{WHITE}"/>')

    # deck: row 0 .. 6, x 17 .. 467, whole pixels
    crisp = []
    crisp.append(f'<rect x="17" y="0" width="451" height="7" fill="{OUTLINE}"/>')
    crisp.append(f'<rect x="18" y="1" width="449" height="5" fill="{NAVY}"/>')
    crisp.append(f'<rect x="18" y="1" width="449" height="1" fill="{NAVY_LIGHT}"/>')
    # the row of short light stanchions along the deck's edge
    for x in range(27, 462, 29):
        crisp.append(f'<rect x="{x}" y="2" width="2" height="5" fill="{STANCHION}"/>')
        crisp.append(f'<rect x="{x - 1}" y="6" width="4" height="2" fill="{STANCHION}"/>')

    # lettering on the belly and the number 63 in a thin white frame
    d, _ = text_path(sans, 'Г/П 70 т  ТАРА 22 т', 164, 22.5, 6, 0.5)
    p.append(f'<path d="{d}" fill="{WHITE}"/>')
    crisp.append(f'<path d="M268,13 h28 v13 h-28 z M269,14 v11 h26 v-11 z" fill="{WHITE}" fill-rule="evenodd"/>')
    d, right = text_path(sans, '63', 0, 0, 1, 0)
    width63 = right * 8
    d, _ = text_path(sans, '63', 282 - width63 / 2, 23.5, 8, 0)
    p.append(f'<path d="{d}" fill="{WHITE}"/>')

    body = indented([comment('The railway flat wagon (the platform), side view.')] + p) + crisp_block(crisp)
    write(beside(__file__, 'platform.svg'), document(W, H, body))


main()
