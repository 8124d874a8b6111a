#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S1 of the angle scene (510 x 44), dark teal on
transparency.

Binding geometry, in the picture's own pixels: the line on rows 9 and 10 from x 0 to a narrow
V-shaped head whose tip is at x 509; the label (a small vector arrow over an italic S with the
subscript 1) fills x 248 to 269, rows 13 to 41, under the middle of the line.
"""
import math
import os

W, H = 510, 44
TEAL = "#225a6a"      # line, head and letters
RIM = "#e2f1f4"       # a pale rim around the label, so that it reads on the blue water
LINE_TOP = 9          # the line is rows LINE_TOP and LINE_TOP + 1
TAIL, TIP = 0, 509
HEAD_LEN, HEAD_HALF = 18.0, 4.9   # the V: how far back and how far out the two barbs reach


def seg_pixels(ax, ay, bx, by, half, clip):
    """Pixels whose centre lies within `half` of the segment A-B (coordinates in pixel units,
    pixel (x, y) has its centre at x + 0.5, y + 0.5)."""
    out = set()
    x0, x1 = int(math.floor(min(ax, bx) - half - 1)), int(math.ceil(max(ax, bx) + half + 1))
    y0, y1 = int(math.floor(min(ay, by) - half - 1)), int(math.ceil(max(ay, by) + half + 1))
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            px, py = x + 0.5, y + 0.5
            t = 0.0 if ll == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / ll))
            qx, qy = ax + t * dx - px, ay + t * dy - py
            if qx * qx + qy * qy <= half * half + 1e-9 and clip(x, y):
                out.add((x, y))
    return out


def rects(pixels):
    """Row runs of a pixel set as SVG rects."""
    out = []
    for y in sorted({p[1] for p in pixels}):
        xs = sorted(p[0] for p in pixels if p[1] == y)
        start = prev = xs[0]
        for x in xs[1:] + [None]:
            if x is not None and x == prev + 1:
                prev = x
                continue
            out.append(f'<rect x="{start}" y="{y}" width="{prev - start + 1}" height="1"/>')
            if x is not None:
                start = prev = x
    return out


def arrow():
    inside = lambda x, y: 0 <= x <= TIP and 0 <= y < H
    pix = {(x, y) for x in range(TAIL, TIP + 1) for y in (LINE_TOP, LINE_TOP + 1)}
    cy = LINE_TOP + 1.0          # the line's centre, between its two rows
    tx = TIP + 0.5 - 0.5         # the barbs meet half a pixel inside the tip column
    for side in (-1, 1):
        pix |= seg_pixels(tx, cy, tx - HEAD_LEN, cy + side * HEAD_HALF, 1.0, inside)
    return pix


def vector_sign(x0, x_tip, shaft_top):
    """The small arrow over a letter: a 2 px shaft and a solid head 6 rows tall."""
    pix = {(x, y) for x in range(x0, x_tip + 1) for y in (shaft_top, shaft_top + 1)}
    for step in range(1, 3):
        for x in range(x_tip - 1 - 2 * step, x_tip + 1 - 2 * step):
            for y in range(shaft_top - step, shaft_top + 2 + step):
                pix.add((x, y))
    return pix


def rim_of(pixels):
    return {(x + dx, y + dy) for x, y in pixels for dx in (-1, 0, 1) for dy in (-1, 0, 1)} - pixels


def letters(items):
    """items: (x, baseline, size, italic, text). Drawn twice: a pale rim, then the teal letters."""
    def texts():
        out = []
        for x, y, size, italic, s in items:
            style = ' font-style="italic"' if italic else ""
            out.append(f'<text x="{x}" y="{y}" font-family="Liberation Serif"{style} font-weight="bold" '
                       f'font-size="{size}">{s}</text>')
        return "".join(out)
    return (f'<g fill="{RIM}" stroke="{RIM}" stroke-width="2" stroke-linejoin="round">{texts()}</g>\n'
            f'<g fill="{TEAL}" stroke="{TEAL}" stroke-width="0.3">{texts()}</g>\n')


# The label: vector sign on rows 14 to 19 (its rim from row 13), the S below it, the subscript
# reaching down to row 41 with its rim.
LABEL_X, LABEL_BASE = 248.0, 37.0
SIGN = (249, 262, 16)


def main():
    sign = vector_sign(*SIGN)
    text = letters([(LABEL_X + 0.6, LABEL_BASE, 25.0, True, "S"),
                    (LABEL_X + 14.6, LABEL_BASE + 4.0, 14.5, False, "1")])
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}px" height="{H}px" viewBox="0 0 {W} {H}">\n'
        + text
        + f'<g fill="{RIM}" shape-rendering="crispEdges">\n' + "\n".join(rects(rim_of(sign))) + "\n</g>\n"
        + f'<g fill="{TEAL}" shape-rendering="crispEdges">\n' + "\n".join(rects(arrow() | sign)) + "\n</g>\n"
        "</svg>\n"
    )
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "arrow.svg"), "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
