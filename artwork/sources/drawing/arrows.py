"""Arrowheads on whole pixels: V-shaped heads as the pixels of their two barbs, for axes drawn
crisp on a background (the river's X and Y axes). The annotations' arrows are drawn with soft
edges by annotations.py instead.
"""
import math


def segment_pixels(ax, ay, bx, by, half, clip=None):
    """Pixels whose centre lies within `half` of the segment A-B (coordinates in pixel units,
    pixel (x, y) has its centre at x + 0.5, y + 0.5), and for which clip(x, y) holds if given.
    The barbs of V-shaped heads are drawn with it."""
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
