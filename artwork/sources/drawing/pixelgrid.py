"""The stand's pixel grid, on which its car (Rx_a) and its bird (Rx_pt) are drawn.

A Grid holds one '#rrggbb' colour per painted pixel; pixels never painted stay transparent. Its
part() paints a shape and then a one-pixel outline along the shape's own edge (the canvas border
does not count as one). The round shapes here (disc, ellipse, ring, line) take a pixel when its
centre lies inside, as pixelart's circle, ellipse and capsule do, but work their distances out
in their own way; both sets are kept as they are so that every sprite keeps its exact pixels.
Rectangles, polygons, edges and halos come from pixelart.py.
"""

import math

from .pixelart import edge, pixel_rows_svg


def disc(cx, cy, r):
    """Pixels whose centre lies within r of (cx, cy) (continuous coordinates)."""
    pts = set()
    for y in range(math.floor(cy - r) - 1, math.ceil(cy + r) + 1):
        for x in range(math.floor(cx - r) - 1, math.ceil(cx + r) + 1):
            if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                pts.add((x, y))
    return pts


def ellipse(cx, cy, rx, ry):
    pts = set()
    for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 1):
        for x in range(math.floor(cx - rx) - 1, math.ceil(cx + rx) + 1):
            if ((x + 0.5 - cx) / rx) ** 2 + ((y + 0.5 - cy) / ry) ** 2 <= 1.0:
                pts.add((x, y))
    return pts


def ring(cx, cy, r0, r1):
    return disc(cx, cy, r1) - disc(cx, cy, r0)


def line(x0, y0, x1, y1, r):
    """Pixels whose centre lies within r of the segment (x0, y0)-(x1, y1)."""
    pts = set()
    vx, vy = x1 - x0, y1 - y0
    ll = vx * vx + vy * vy
    for y in range(math.floor(min(y0, y1) - r) - 1, math.ceil(max(y0, y1) + r) + 1):
        for x in range(math.floor(min(x0, x1) - r) - 1, math.ceil(max(x0, x1) + r) + 1):
            px, py = x + 0.5 - x0, y + 0.5 - y0
            t = 0.0 if ll == 0 else max(0.0, min(1.0, (px * vx + py * vy) / ll))
            if (px - t * vx) ** 2 + (py - t * vy) ** 2 <= r * r:
                pts.add((x, y))
    return pts


class Grid:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.px = {}

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.px[(x, y)] = colour

    def fill(self, pts, colour):
        for x, y in pts:
            self.put(x, y, colour)

    def part(self, pts, fill, outline):
        """Paints pts with fill and a one-pixel outline along its own edge."""
        self.fill(pts, fill)
        if outline:
            self.fill(edge(pts), outline)

    def opaque(self):
        return set(self.px)

    def bounds(self):
        """(left, top, right, bottom) of the opaque pixels, inclusive."""
        xs = [x for x, _ in self.px]
        ys = [y for _, y in self.px]
        return min(xs), min(ys), max(xs), max(ys)

    def svg(self, note):
        return pixel_rows_svg(self.width, self.height, lambda x, y: self.px.get((x, y)), note)

    def write(self, path, note):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(self.svg(note))
