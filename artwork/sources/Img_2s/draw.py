#!/usr/bin/env python3
"""Draws arrow.svg: the displacement arrow S of the opposite-directions scene.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(for the Liberation Serif outlines, which are written into the SVG as paths)."""
import os
import subprocess

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 455, 49
GREEN = '#4e622a'


def font(pattern):
    path = subprocess.run(['fc-match', '-f', '%{file}', pattern], check=True,
                          capture_output=True, text=True).stdout
    return TTFont(path)


def glyph_in_box(ttf, char, x0, y0, x1, y1):
    """Path of one glyph whose ink box is stretched onto the pixel box x0..x1, y0..y1 (inclusive)."""
    gs = ttf.getGlyphSet()
    g = gs[ttf.getBestCmap()[ord(char)]]
    bp = BoundsPen(gs)
    g.draw(bp)
    bx0, by0, bx1, by1 = bp.bounds
    sx = (x1 + 1 - x0) / (bx1 - bx0)
    sy = (y1 + 1 - y0) / (by1 - by0)
    pen = SVGPathPen(gs)
    g.draw(TransformPen(pen, (sx, 0, 0, -sy, x0 - bx0 * sx, y1 + 1 + by0 * sy)))
    return pen.getCommands()


def rects(cells):
    """cells: (x, y, w, h) whole-pixel rectangles, as one path."""
    return ' '.join(f'M{x} {y}h{w}v{h}h{-w}z' for x, y, w, h in cells)


def arrow_head(base_x, tip_x, top, bottom, mid_top, mid_bottom):
    """Solid head as pixel columns from base_x (full height top..bottom) narrowing towards
    tip_x, where it is mid_top..mid_bottom; tip_x may lie left or right of base_x."""
    cells = []
    n = abs(tip_x - base_x)
    step = 1 if tip_x > base_x else -1
    for i in range(n + 1):
        t = i / n
        a = round(top + (mid_top - top) * t)
        b = round(bottom + (mid_bottom - bottom) * t)
        cells.append((base_x + i * step, a, 1, b - a + 1))
    return cells


def vector_sign(x0, x1, top):
    """The small right-pointing arrow over a letter: 6 rows from top, tip at x1."""
    cells = [(x0, top + 2, x1 - 4 - x0, 2)]
    cells += [(x1 - 4, top, 2, 6), (x1 - 2, top + 1, 2, 4), (x1, top + 2, 1, 2)]
    return cells


def main():
    serif_italic = font('Liberation Serif:bold:italic')
    cells = [(0, 14, 455, 2)]                           # line, rows 14-15, x 0 to the tip x 454
    cells += arrow_head(442, 452, 9, 20, 13, 16)        # head x 442..452, rows 9..20
    # label S under the line in the box x 216..235, rows 22..45
    cells += vector_sign(216, 235, 22)
    letters = [glyph_in_box(serif_italic, 'S', 219, 29, 232, 45)]
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}px" height="{H}px" viewBox="0 0 {W} {H}">
  <!-- Arrow S: the figure's displacement relative to the ground, pointing right. -->
  <path shape-rendering="crispEdges" fill="{GREEN}" d="{rects(cells)}"/>
  <path shape-rendering="crispEdges" fill="{GREEN}" d="{' '.join(letters)}"/>
</svg>
'''
    with open(os.path.join(HERE, 'arrow.svg'), 'w') as f:
        f.write(svg)


main()
