"""A tiny pixel-art helper for the stand's sprites.

A Grid holds one '#rrggbb' colour or None (transparent) per pixel. Shapes are sets of (x, y)
pixels picked by their centres, so everything lands on whole pixels. The grid is written as an SVG
of one-pixel-high runs with crisp edges: fully opaque colours, nothing antialiased.
"""

import math

N4 = ((-1, 0), (1, 0), (0, -1), (0, 1))
N8 = N4 + ((-1, -1), (1, -1), (-1, 1), (1, 1))


def box(x0, y0, x1, y1):
    """Inclusive pixel rectangle."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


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


def polygon(points):
    pts = set()
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    for y in range(math.floor(min(ys)) - 1, math.ceil(max(ys)) + 1):
        for x in range(math.floor(min(xs)) - 1, math.ceil(max(xs)) + 1):
            if inside(x + 0.5, y + 0.5, points):
                pts.add((x, y))
    return pts


def inside(px, py, poly):
    result = False
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % len(poly)]
        if (y0 > py) != (y1 > py) and px < x0 + (py - y0) * (x1 - x0) / (y1 - y0):
            result = not result
    return result


def move(pts, dx, dy):
    return {(x + dx, y + dy) for x, y in pts}


def edge(pts, neighbours=N4):
    """The pixels of pts that have a neighbour outside pts."""
    return {(x, y) for x, y in pts if any((x + dx, y + dy) not in pts for dx, dy in neighbours)}


def halo(pts, neighbours=N8):
    """The pixels just outside pts."""
    return {(x + dx, y + dy) for x, y in pts for dx, dy in neighbours} - pts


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
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<!-- {note} -->',
               f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" '
               f'height="{self.height}" viewBox="0 0 {self.width} {self.height}" '
               f'shape-rendering="crispEdges">']
        for y in range(self.height):
            x = 0
            while x < self.width:
                c = self.px.get((x, y))
                run = 1
                while x + run < self.width and self.px.get((x + run, y)) == c:
                    run += 1
                if c:
                    out.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="{c}"/>')
                x += run
        out.append('</svg>')
        return '\n'.join(out) + '\n'

    def write(self, path, note):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(self.svg(note))
