"""Arrows on whole pixels, the small vector signs over letters, and the serif letters of labels.

Arrows and signs are lists of (x, y, w, h) boxes (see svg.rects and svg.box_path for writing
them) or, where a picture combines them with other shapes, sets of pixels (box_pixels). Two
kinds of vector sign are in use: the stepped one of the one-direction and angle scenes, whose
tip is the shaft's last two columns, and the pointed one of the opposite-directions scene, whose
tip is a single column. Letters are <text> elements in Liberation Serif bold, drawn twice: a
pale rim that smooths their curves against the background, then the letters themselves.
"""
import math


def stepped_arrow(x0, x_tip, shaft_top, steps):
    """A 2 px shaft on rows shaft_top and shaft_top + 1 from x0 to x_tip, and a solid head:
    every two columns back from the tip it grows by one row above and one below, steps times."""
    boxes = [(x0, shaft_top, x_tip - x0 + 1, 2)]
    for step in range(1, steps + 1):
        boxes.append((x_tip - 1 - 2 * step, shaft_top - step, 2, 2 + 2 * step))
    return boxes


def vector_sign(x0, x_tip, shaft_top):
    """The small arrow over a letter: a 2 px shaft and a head 6 rows tall ending at x_tip."""
    return stepped_arrow(x0, x_tip, shaft_top, 2)


def pointed_vector_sign(x0, x1, top):
    """The small right-pointing arrow over a letter: 6 rows from top, its tip one column at x1."""
    cells = [(x0, top + 2, x1 - 4 - x0, 2)]
    cells += [(x1 - 4, top, 2, 6), (x1 - 2, top + 1, 2, 4), (x1, top + 2, 1, 2)]
    return cells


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


def box_pixels(boxes):
    """The pixels covered by (x, y, w, h) boxes."""
    return {(x, y) for bx, by, w, h in boxes for x in range(bx, bx + w) for y in range(by, by + h)}


def segment_pixels(ax, ay, bx, by, half, clip=None):
    """Pixels whose centre lies within `half` of the segment A-B (coordinates in pixel units,
    pixel (x, y) has its centre at x + 0.5, y + 0.5), and for which clip(x, y) holds if given.
    The barbs of V-shaped heads and the strokes of a radical sign are drawn with it."""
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
            if qx * qx + qy * qy <= half * half + 1e-9 and (clip is None or clip(x, y)):
                out.add((x, y))
    return out


def v_head(tx, ty, ux, uy, length, spread, half, clip=None):
    """The pixels of a V-shaped head's two barbs: strokes within `half` of the segments from the
    tip (tx, ty) to the points `length` back along the unit direction (ux, uy) the arrow points
    in and `spread` out to either side of it."""
    vx, vy = -uy, ux
    pix = set()
    for side in (-1, 1):
        pix |= segment_pixels(tx, ty, tx - length * ux + side * spread * vx,
                              ty - length * uy + side * spread * vy, half, clip)
    return pix


def serif_text(x, y, size, italic, s):
    """One <text> in Liberation Serif bold, upright or italic, on the baseline y."""
    style = ' font-style="italic"' if italic else ""
    return (f'<text x="{x}" y="{y}" font-family="Liberation Serif"{style} font-weight="bold" '
            f'font-size="{size}">{s}</text>')


def rimmed(texts, ink, rim, rim_width, ink_width=0.3):
    """The text elements drawn twice, each pass in a group with a newline after it: first
    stroked wide in the rim colour, then in the ink colour with a thin stroke."""
    return (f'<g fill="{rim}" stroke="{rim}" stroke-width="{rim_width}" stroke-linejoin="round">{texts}</g>\n'
            f'<g fill="{ink}" stroke="{ink}" stroke-width="{ink_width}">{texts}</g>\n')


def letters(items, ink, rim, rim_width):
    """items: (x, baseline, size, italic, text), as serif_text draws them; rimmed as above."""
    return rimmed("".join(serif_text(*item) for item in items), ink, rim, rim_width)
