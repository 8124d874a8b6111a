"""Small pixel-art toolkit for the walker sprites.

A Canvas holds one colour (a '#rrggbb' string) or None (transparent) per pixel. Shapes are sets of
(x, y) pixels chosen by their centres, so every shape lands on whole pixels. A part is painted with
its fill and a one-pixel outline on its own edge, which gives the cartoon line between overlapping
parts as well as around the silhouette. The canvas is written out as an SVG of 1 x n rectangles,
one per run of equal colour in a row, with crisp edges and no antialiasing.
"""

import math


def ellipse(cx, cy, rx, ry):
    pts = set()
    for y in range(math.floor(cy - ry) - 1, math.ceil(cy + ry) + 2):
        for x in range(math.floor(cx - rx) - 1, math.ceil(cx + rx) + 2):
            dx = (x + 0.5 - cx) / rx
            dy = (y + 0.5 - cy) / ry
            if dx * dx + dy * dy <= 1.0:
                pts.add((x, y))
    return pts


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x0, y0, x1, y1):
    """Inclusive pixel rectangle."""
    return {(x, y) for y in range(y0, y1 + 1) for x in range(x0, x1 + 1)}


def capsule(x0, y0, x1, y1, r):
    """All pixels whose centre lies within r of the segment (x0, y0)-(x1, y1)."""
    pts = set()
    lx, hx = math.floor(min(x0, x1) - r) - 1, math.ceil(max(x0, x1) + r) + 1
    ly, hy = math.floor(min(y0, y1) - r) - 1, math.ceil(max(y0, y1) + r) + 1
    vx, vy = x1 - x0, y1 - y0
    ll = vx * vx + vy * vy
    for y in range(ly, hy + 1):
        for x in range(lx, hx + 1):
            px, py = x + 0.5 - x0, y + 0.5 - y0
            t = 0.0 if ll == 0 else max(0.0, min(1.0, (px * vx + py * vy) / ll))
            dx, dy = px - t * vx, py - t * vy
            if dx * dx + dy * dy <= r * r:
                pts.add((x, y))
    return pts


def polygon(points):
    pts = set()
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    for y in range(math.floor(min(ys)) - 1, math.ceil(max(ys)) + 1):
        for x in range(math.floor(min(xs)) - 1, math.ceil(max(xs)) + 1):
            if _inside(x + 0.5, y + 0.5, points):
                pts.add((x, y))
    return pts


def _inside(px, py, poly):
    inside = False
    n = len(poly)
    for i in range(n):
        (x0, y0), (x1, y1) = poly[i], poly[(i + 1) % n]
        if (y0 > py) != (y1 > py):
            xc = x0 + (py - y0) * (x1 - x0) / (y1 - y0)
            if px < xc:
                inside = not inside
    return inside


def rotate(points, ox, oy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(ox + (x - ox) * c - (y - oy) * s, oy + (x - ox) * s + (y - oy) * c) for x, y in points]


def shift(pts, dx, dy):
    return {(x + dx, y + dy) for x, y in pts}


def mirror_x(pts, width):
    return {(width - 1 - x, y) for x, y in pts}


class Canvas:
    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.px = [[None] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def put(self, x, y, colour):
        if self.inside(x, y):
            self.px[y][x] = colour

    def get(self, x, y):
        return self.px[y][x] if self.inside(x, y) else None

    def fill(self, pts, colour):
        for x, y in pts:
            self.put(x, y, colour)

    def part(self, pts, fill, outline, shade=None):
        """Paints pts with fill (or shade(x, y) where that gives a colour) and outlines its edge.

        A pixel is on the edge when one of its four neighbours is outside the shape or outside the
        canvas, so shapes cut by the canvas edge are closed by the outline too.
        """
        for x, y in pts:
            if not self.inside(x, y):
                continue
            edge = any((nx, ny) not in pts or not self.inside(nx, ny)
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))
            if edge and outline is not None:
                self.px[y][x] = outline
            else:
                c = shade(x, y) if shade else None
                self.px[y][x] = c or fill

    def interior(self, pts):
        """The pixels of pts that part() does not turn into outline."""
        return {(x, y) for x, y in pts
                if all((nx, ny) in pts and self.inside(nx, ny)
                       for nx, ny in ((x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)))}

    def mirrored(self):
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            out.px[y] = list(reversed(self.px[y]))
        return out

    def shifted(self, dy):
        out = Canvas(self.width, self.height)
        for y in range(self.height):
            if 0 <= y - dy < self.height:
                out.px[y] = list(self.px[y - dy])
        return out

    def bounds(self):
        """(left, top, right, bottom) of the opaque pixels, inclusive."""
        xs = [x for y in range(self.height) for x in range(self.width) if self.px[y][x]]
        ys = [y for y in range(self.height) for x in range(self.width) if self.px[y][x]]
        return min(xs), min(ys), max(xs), max(ys)

    def colours(self):
        return {c for row in self.px for c in row if c}

    def svg(self):
        lines = [
            '<?xml version="1.0" encoding="UTF-8"?>',
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
            f'viewBox="0 0 {self.width} {self.height}" shape-rendering="crispEdges">',
        ]
        for y in range(self.height):
            row = self.px[y]
            x = 0
            while x < self.width:
                c = row[x]
                run = 1
                while x + run < self.width and row[x + run] == c:
                    run += 1
                if c:
                    lines.append(f'<rect x="{x}" y="{y}" width="{run}" height="1" fill="{c}"/>')
                x += run
        lines.append('</svg>')
        return '\n'.join(lines) + '\n'

    def write_svg(self, path):
        with open(path, 'w', encoding='utf-8') as f:
            f.write(self.svg())


def read_svg_rows(path):
    """Reads back an SVG written by Canvas.svg() (only the rectangles it writes)."""
    import re
    text = open(path, encoding='utf-8').read()
    m = re.search(r'width="(\d+)" height="(\d+)"', text)
    canvas = Canvas(int(m.group(1)), int(m.group(2)))
    for x, y, w, h, c in re.findall(
            r'<rect x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)" fill="(#[0-9a-f]{6})"/>', text):
        for yy in range(int(y), int(y) + int(h)):
            for xx in range(int(x), int(x) + int(w)):
                canvas.put(xx, yy, c)
    return canvas
