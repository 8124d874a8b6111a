#!/usr/bin/env python3
"""Writes river.svg: the background of the angle scene (1200 x 300, opaque), a river seen from
directly above with a coordinate system drawn on the water.

Binding layout, in the picture's own pixels:
- grass rows 0 to 5, sandy bank rows 6 to 18, water rows 19 to 284 (bright blue on the left,
  shading to pale cyan, almost white, on the right), bank rows 285 to 295 and grass rows 296 to
  299; the wet edge of each bank is its row next to the water (18 and 285);
- the X axis: black, rows 36 and 37 from x 35 to a V-shaped head whose tip is at x 1139, with a
  bold X at x 1147 to 1160, rows 32 to 45;
- the Y axis: black, columns 70 and 71 from row 7 to a V-shaped head pointing down whose tip is
  at row 270, with a bold Y at x 43 to 56, rows 254 to 272;
- a bold 0 at x 48 to 60, rows 42 to 60.
The water shows nothing of the triangle the annotations draw over it (S1, S2 and S) before they
are revealed: its streaks and ripples are scattered evenly, and it turns light early enough that
the teal arrows, which bring their own halos, stand out wherever they are drawn. The scenery is
scattered with a fixed seed, so the picture is the same on every run.
"""
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.arrows import v_head  # noqa: E402
from drawing.pixelart import row_runs  # noqa: E402
from drawing.svg import beside, document, write  # noqa: E402

W, H = 1200, 300
BLACK = "#000000"

GRASS, GRASS_DARK, GRASS_LIGHT = "#9bdc5e", "#5fae34", "#c4ef8c"
SAND, SAND_DARK, SAND_LIGHT, SAND_EDGE = "#dc8e3e", "#b5682a", "#efb46c", "#8a4a1c"
# Deep blue only left of where the arrows start (x 192): from there on the water is light enough
# for the teal ink (4.5:1 or more) where an arrow's transparent rows let the water show beside it.
WATER_STOPS = [(0.0, "#1a7fe6"), (0.07, "#2d97ee"), (0.15, "#82d4f7"), (0.55, "#b4e3f6"),
               (1.0, "#eafcff")]

GRASS_TOP = (0, 5)        # rows
BANK_TOP = (6, 18)
WATER = (19, 284)
BANK_BOTTOM = (285, 295)
GRASS_BOTTOM = (296, 299)

X_AXIS_ROW, X_AXIS_FROM, X_AXIS_TIP = 36, 35, 1139      # rows 36 and 37
Y_AXIS_COL, Y_AXIS_FROM, Y_AXIS_TIP = 70, 7, 270        # columns 70 and 71
HEAD_LEN, HEAD_HALF = 20.0, 6.5

# Ink boxes of the bold letters (x0, y0, x1, y1 inclusive) and the ink box of each glyph of
# Liberation Sans Bold at font size 100 relative to its origin (measured once, continuous).
# The last pair is how far inside its box each glyph's outline is placed (x, y), so that the
# pixels it covers at least half come out exactly on the box (the X's pointed corners need to
# reach a little beyond it).
LETTERS = [("X", (1147, 32, 1160, 45), (1, -69, 66, 0), (-0.6, 0.25)),
           ("Y", (43, 254, 56, 272), (2, -69, 65, 0), (-0.5, 0.25)),
           ("0", (48, 42, 60, 60), (4, -70, 52, 1), (0.25, 0.25))]
BARB_HALF = 1.15          # half the thickness of the arrowheads' barbs

# Places the streaks keep clear of (x0, y0, x1, y1): along the X axis, around the letters; the
# ripples also keep clear of the Y axis.
CLEAR_STREAKS = [(0, 30, W, 44), (1100, 24, 1170, 52), (36, 246, 90, 280), (40, 38, 66, 64)]
CLEAR_RIPPLES = CLEAR_STREAKS + [(60, 0, 82, H)]

def axes():
    pix = {(x, y) for x in range(X_AXIS_FROM, X_AXIS_TIP + 1) for y in (X_AXIS_ROW, X_AXIS_ROW + 1)}
    pix |= v_head(X_AXIS_TIP, X_AXIS_ROW + 1.0, 1, 0, HEAD_LEN, HEAD_HALF, BARB_HALF,
                  lambda x, y: x <= X_AXIS_TIP)
    pix |= {(x, y) for y in range(Y_AXIS_FROM, Y_AXIS_TIP + 1) for x in (Y_AXIS_COL, Y_AXIS_COL + 1)}
    pix |= v_head(Y_AXIS_COL + 1.0, Y_AXIS_TIP, 0, 1, HEAD_LEN, HEAD_HALF, BARB_HALF,
                  lambda x, y: y <= Y_AXIS_TIP)
    return pix


def letters():
    out = []
    for ch, (x0, y0, x1, y1), (g0, h0, g1, h1), (ix, iy) in LETTERS:
        sx = (x1 + 1 - x0 - 2 * ix) / (g1 - g0)
        sy = (y1 + 1 - y0 - 2 * iy) / (h1 - h0)
        tx = x0 + ix - sx * g0
        ty = y0 + iy - sy * h0
        out.append(f'<text transform="matrix({sx:.5f} 0 0 {sy:.5f} {tx:.3f} {ty:.3f})" '
                   f'font-family="Liberation Sans" font-weight="bold" font-size="100" '
                   f'fill="{BLACK}">{ch}</text>')
    return out


def clear_of(zones, x0, y0, x1, y1):
    return all(x1 < a or x0 > c or y1 < b or y0 > d for a, b, c, d in zones)


def band(rows, fill):
    return f'<rect x="0" y="{rows[0]}" width="{W}" height="{rows[1] - rows[0] + 1}" fill="{fill}"/>'


def grass(rng, rows):
    """A grass strip: tufts of short blades and a few lighter flecks, kept inside its rows."""
    y0, y1 = rows
    out = [band(rows, GRASS)]
    out.append(f'<g clip-path="url(#clip{y0})">')
    for _ in range(260):
        x = rng.uniform(0, W)
        base = rng.uniform(y0 + 2, y1 + 1)
        h = rng.uniform(2.5, 4.5)
        for dx in (-1.6, 0, 1.6):
            out.append(f'<path d="M{x:.1f},{base:.1f} L{x + dx * 1.3:.1f},{base - h:.1f}" '
                       f'stroke="{GRASS_DARK}" stroke-width="1" fill="none"/>')
    for _ in range(160):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1 + 1)
        out.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="2" height="1" fill="{GRASS_LIGHT}"/>')
    out.append('</g>')
    return out


def sand(rng, rows, edge_row):
    """A sandy bank: speckles and pebbles, and a darker wet edge on the row next to the water."""
    y0, y1 = rows
    out = [band(rows, SAND)]
    out.append(f'<g clip-path="url(#clip{y0})">')
    for _ in range(700):
        x, y = rng.uniform(0, W), rng.uniform(y0, y1 + 1)
        c = SAND_LIGHT if rng.random() < 0.6 else SAND_DARK
        out.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{rng.choice((1, 2))}" height="1" fill="{c}"/>')
    for _ in range(70):
        x, y = rng.uniform(0, W), rng.uniform(y0 + 2, y1 - 1)
        rx = rng.uniform(1.5, 3.0)
        out.append(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{rx * 0.7:.1f}" '
                   f'fill="{SAND_LIGHT}" stroke="{SAND_DARK}" stroke-width="0.8"/>')
    out.append('</g>')
    out.append(f'<rect x="0" y="{edge_row}" width="{W}" height="1" fill="{SAND_EDGE}" shape-rendering="crispEdges"/>')
    return out


def water(rng):
    y0, y1 = WATER
    out = [f'<rect x="0" y="{y0}" width="{W}" height="{y1 - y0 + 1}" fill="url(#water)"/>']
    out.append(f'<g clip-path="url(#clipwater)">')
    # Shallow, lighter water along both banks.
    out.append(f'<rect x="0" y="{y0}" width="{W}" height="4" fill="#ffffff" opacity="0.28"/>')
    out.append(f'<rect x="0" y="{y1 - 3}" width="{W}" height="4" fill="#ffffff" opacity="0.28"/>')
    # Long horizontal light streaks.
    for _ in range(90):
        x = rng.uniform(-100, W)
        y = rng.uniform(y0 + 6, y1 - 6)
        length = rng.uniform(60, 260)
        h = rng.uniform(1.5, 3.5)
        op = rng.uniform(0.18, 0.35)
        if not clear_of(CLEAR_STREAKS, x, y - 2, x + length, y + h + 2):
            continue
        out.append(f'<rect x="{x:.1f}" y="{y:.1f}" width="{length:.1f}" height="{h:.1f}" rx="{h / 2:.1f}" '
                   f'fill="#ffffff" opacity="{op:.2f}"/>')
    # Thin wavy ripple lines: white on the deep water, a light blue where the water is pale.
    for _ in range(70):
        x = rng.uniform(0, W - 40)
        y = rng.uniform(y0 + 8, y1 - 8)
        n = rng.randint(3, 6)
        step = rng.uniform(7, 10)
        amp = rng.uniform(1.2, 2.0)
        d = [f"M{x:.1f},{y:.1f}"]
        for i in range(n):
            xa = x + step * (i + 0.5)
            xb = x + step * (i + 1)
            d.append(f"Q{xa:.1f},{y - amp if i % 2 == 0 else y + amp:.1f} {xb:.1f},{y:.1f}")
        if not clear_of(CLEAR_RIPPLES, x - 2, y - amp - 2, x + step * n + 2, y + amp + 2):
            continue
        colour = "#ffffff" if x < 650 else "#7fc6e6"
        out.append(f'<path d="{" ".join(d)}" stroke="{colour}" stroke-width="1.2" fill="none" '
                   f'stroke-linecap="round" opacity="0.85"/>')
    out.append('</g>')
    return out


def main():
    rng = random.Random(2024)
    stops = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in WATER_STOPS)
    defs = [f'<linearGradient id="water" x1="0" y1="0" x2="{W}" y2="0" gradientUnits="userSpaceOnUse">{stops}</linearGradient>']
    for rows in (GRASS_TOP, BANK_TOP, BANK_BOTTOM, GRASS_BOTTOM):
        defs.append(f'<clipPath id="clip{rows[0]}"><rect x="0" y="{rows[0]}" width="{W}" height="{rows[1] - rows[0] + 1}"/></clipPath>')
    defs.append(f'<clipPath id="clipwater"><rect x="0" y="{WATER[0]}" width="{W}" height="{WATER[1] - WATER[0] + 1}"/></clipPath>')
    body = []
    body += grass(rng, GRASS_TOP)
    body += sand(rng, BANK_TOP, BANK_TOP[1])
    body += water(rng)
    body += sand(rng, BANK_BOTTOM, BANK_BOTTOM[0])
    body += grass(rng, GRASS_BOTTOM)
    body.append(f'<g fill="{BLACK}" shape-rendering="crispEdges">')
    body += row_runs(axes())
    body.append('</g>')
    body += letters()
    svg = document(W, H, f'<defs>{"".join(defs)}</defs>\n' + "\n".join(body) + "\n")
    write(beside(__file__, "river.svg"), svg)


if __name__ == "__main__":
    main()
