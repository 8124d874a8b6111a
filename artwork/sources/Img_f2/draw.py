#!/usr/bin/env python3
"""Draws formula.svg: the two relations of the opposite-directions scene, for the
displacements S, S1, S2 and for the velocities v, v1, v2.

Run from anywhere: python3 draw.py. Needs python3-fonttools and fontconfig's fc-match
(for the Liberation Serif outlines, which are written into the SVG as paths)."""
import os
import subprocess

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 308, 95
GREEN = '#53622f'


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


def glyph_at(ttf, char, x_ink, baseline, scale):
    """Path of one glyph at the given scale on the baseline, its ink starting at x_ink;
    returns the path and the ink box (x0, y0, x1, y1) in continuous pixels."""
    gs = ttf.getGlyphSet()
    g = gs[ttf.getBestCmap()[ord(char)]]
    bp = BoundsPen(gs)
    g.draw(bp)
    bx0, by0, bx1, by1 = bp.bounds
    dx = x_ink - bx0 * scale
    pen = SVGPathPen(gs)
    g.draw(TransformPen(pen, (scale, 0, 0, -scale, dx, baseline)))
    return pen.getCommands(), (x_ink, baseline - by1 * scale, dx + bx1 * scale, baseline - by0 * scale)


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


LETTER_GAP = 2      # between a letter and its subscript
OP_GAP = 7          # either side of = + -
LEFT = 4            # the first letter's ink starts here
HALF_GAP_X = 186    # the second relation of each line starts here


def line(italic, upright, letter, top, sub_bottom, scale):
    """One line: letter = letter1 + letter2 with vector signs, then letter = letter1 - letter2.
    top is the top row of the vector signs, sub_bottom the bottom row of the subscripts."""
    gs = italic.getGlyphSet()
    bp = BoundsPen(gs)
    gs[italic.getBestCmap()[ord(letter)]].draw(bp)
    # the letter's ink starts two rows under the vector sign
    baseline = top + 8 + bp.bounds[3] * scale
    sub_scale = scale * 0.62
    sub_baseline = sub_bottom + 1
    paths, cells = [], []

    def put_letter(x, sub, vector):
        d, (x0, y0, x1, y1) = glyph_at(italic, letter, x, baseline, scale)
        paths.append(d)
        if vector:
            cells.extend(vector_sign(round(x0) + 3, round(x1) + 2, top))
        x = x1 + (LETTER_GAP if sub else 0)
        if sub:
            d, (_, _, x, _) = glyph_at(upright, sub, x, sub_baseline, sub_scale)
            paths.append(d)
        return x

    def put_op(x, op):
        d, (_, _, x1, _) = glyph_at(upright, op, x + OP_GAP, baseline, scale)
        paths.append(d)
        return x1 + OP_GAP

    for start, vector, op in ((LEFT, True, '+'), (HALF_GAP_X, False, '\u2212')):
        x = put_letter(start, None, vector)
        x = put_op(x, '=')
        x = put_letter(x, '1', vector)
        x = put_op(x, op)
        x = put_letter(x, '2', vector)
    return paths, cells


def main():
    italic = font('Liberation Serif:bold:italic')
    upright = font('Liberation Serif:bold')
    gs = italic.getGlyphSet()
    bp = BoundsPen(gs)
    gs[italic.getBestCmap()[ord('S')]].draw(bp)
    scale = 20 / (bp.bounds[3] - bp.bounds[1])     # the capital S 20 px tall
    p1, c1 = line(italic, upright, 'S', 4, 35, scale)
    p2, c2 = line(italic, upright, 'v', 61, 87, scale)
    letters = ' '.join(p1 + p2)
    svg = f'''<svg xmlns="http://www.w3.org/2000/svg" width="{W}px" height="{H}px" viewBox="0 0 {W} {H}">
  <!-- The relations for the opposite-directions scene: displacements S, S1, S2 (as vectors,
       then as lengths) and the same for the velocities v, v1, v2. -->
  <path shape-rendering="crispEdges" fill="{GREEN}" d="{rects(c1 + c2)}"/>
  <path shape-rendering="crispEdges" fill="{GREEN}" d="{letters}"/>
</svg>
'''
    with open(os.path.join(HERE, 'formula.svg'), 'w') as f:
        f.write(svg)


main()
