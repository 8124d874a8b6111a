#!/usr/bin/env python3
"""Writes raft.svg: the raft of the angle scene (162 x 180, transparent background), seen from
directly above.

Six logs lie side by side, each about 25.7 px wide, from x 3 to x 156, running the full height:
semicircular upper ends (the highest at row 2), lower ends shown as cut faces (pale cream discs
with growth rings, rows 158 to 172) with the bark and outline below them reaching row 176, and
light-blue water splashing about the cut ends (rows 168 to 175). Two pale cream rope lashings
run across all six logs, sagging between the joints: rows 25 to 32 and rows 120 to 128.
Every edge against the transparent background is drawn with crisp edges, so the outline stays
whole when the picture is reduced to its colour table.
"""
import math
import random
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.svg import beside, document, write  # noqa: E402

W, H = 162, 180
LEFT, RIGHT = 3.0, 157.0            # the logs cover pixel columns 3 to 156
LOGS = 6
TOPS = [2, 4, 3, 2, 5, 3]           # the highest row of each log's rounded end
FACE_CY, FACE_RY = 165.5, 7.5       # cut face: rows 158 to 172
END_RY = 11.6                       # the outline of the lower end reaches row 176
ROPES = [(27.25, 3.5), (122.25, 4.5)] # rope centre at the joints and its sag: rows 25-32, 120-128
ROPE_OUTER, ROPE_INNER = 4.5, 2.7

OUTLINE = "#3d2210"
BARK = "#8f4f1e"
GRAIN = "#7a3c14"
WOOD = [("0", "#9b4f1b"), ("0.3", "#e3964c"), ("0.55", "#d98a3f"), ("1", "#a3561f")]
FACE, FACE_RING, FACE_EDGE = "#f8e7bb", "#c99a5a", "#b07c40"
ROPE, ROPE_DARK, ROPE_LINE = "#f6e9c2", "#6b4a22", "#c9ad6e"
SPLASH, SPLASH_LIGHT = "#b4e6fb", "#ffffff"


def edges():
    return [LEFT + i * (RIGHT - LEFT) / LOGS for i in range(LOGS + 1)]


def log_path(x0, x1, top, inset):
    """Outline of one log: a semicircular upper end, straight sides, a half-elliptic lower end."""
    r = (x1 - x0) / 2
    a, b = x0 + inset, x1 - inset
    rr = r - inset
    cy = top + r
    ry = END_RY - inset
    return (f"M{a:.3f},{cy:.3f} A{rr:.3f},{rr:.3f} 0 0 1 {b:.3f},{cy:.3f} "
            f"L{b:.3f},{FACE_CY:.3f} A{rr:.3f},{ry:.3f} 0 0 1 {a:.3f},{FACE_CY:.3f} Z")


def grain(rng, x0, x1, top):
    """Two or three wavy grain lines along the log and sometimes a knot."""
    out = []
    cx = (x0 + x1) / 2
    for off in rng.sample([-7.0, -3.5, 1.5, 5.5], 3):
        x = cx + off
        y = top + 12 + rng.uniform(0, 10)
        d = [f"M{x:.1f},{y:.1f}"]
        end = 150 - rng.uniform(0, 25)
        while y < end:
            ny = min(end, y + rng.uniform(14, 24))
            dx = rng.uniform(-1.2, 1.2)
            d.append(f"Q{x + dx * 2:.1f},{(y + ny) / 2:.1f} {x + dx:.1f},{ny:.1f}")
            x, y = x + dx, ny
        out.append(f'<path d="{" ".join(d)}" stroke="{GRAIN}" stroke-width="1" fill="none" '
                   f'stroke-linecap="round" opacity="0.85"/>')
    if rng.random() < 0.7:
        ky = rng.uniform(45, 105)
        kx = cx + rng.uniform(-4, 4)
        out.append(f'<ellipse cx="{kx:.1f}" cy="{ky:.1f}" rx="2.2" ry="3.2" fill="{BARK}" '
                   f'stroke="{GRAIN}" stroke-width="1"/>')
    return out


def cut_face(x0, x1):
    cx = (x0 + x1) / 2
    rx = (x1 - x0) / 2 - 3.3
    out = [f'<ellipse cx="{cx:.3f}" cy="{FACE_CY}" rx="{rx:.3f}" ry="{FACE_RY}" fill="{FACE_EDGE}"/>',
           f'<ellipse cx="{cx:.3f}" cy="{FACE_CY}" rx="{rx - 1.2:.3f}" ry="{FACE_RY - 1.2:.3f}" fill="{FACE}"/>']
    for k in (0.72, 0.45):
        out.append(f'<ellipse cx="{cx + 0.6:.3f}" cy="{FACE_CY + 0.3:.3f}" rx="{(rx - 1.2) * k:.3f}" '
                   f'ry="{(FACE_RY - 1.2) * k:.3f}" fill="none" stroke="{FACE_RING}" stroke-width="1"/>')
    out.append(f'<circle cx="{cx + 0.8:.3f}" cy="{FACE_CY + 0.4:.3f}" r="1.1" fill="{FACE_RING}"/>')
    # a radial crack
    out.append(f'<path d="M{cx + 0.8:.2f},{FACE_CY + 0.4:.2f} L{cx + rx * 0.7:.2f},{FACE_CY - 3:.2f}" '
               f'stroke="{FACE_RING}" stroke-width="0.9"/>')
    return out


def rope(y0, sag, xs):
    """A lashing: hangs in a shallow arc across each log, from joint to joint."""
    d = [f"M{xs[0]:.2f},{y0:.2f}"]
    for a, b in zip(xs, xs[1:]):
        m = (a + b) / 2
        # quadratic curve with its lowest point `sag` below the joints
        d.append(f"Q{m:.2f},{y0 + 2 * sag:.2f} {b:.2f},{y0:.2f}")
    path = " ".join(d)
    out = [f'<path d="{path}" stroke="{ROPE_DARK}" stroke-width="{ROPE_OUTER}" stroke-linejoin="round" fill="none"/>',
           f'<path d="{path}" stroke="{ROPE}" stroke-width="{ROPE_INNER}" stroke-linejoin="round" fill="none"/>']
    # twist marks along the rope
    for a, b in zip(xs, xs[1:]):
        n = 6
        for k in range(1, n):
            t = k / n
            x = (1 - t) ** 2 * a + 2 * (1 - t) * t * (a + b) / 2 + t * t * b
            y = y0 + 2 * t * (1 - t) * 2 * sag
            out.append(f'<path d="M{x - 1:.2f},{y - 1.2:.2f} L{x + 1:.2f},{y + 1.2:.2f}" '
                       f'stroke="{ROPE_LINE}" stroke-width="0.9"/>')
    # the wraps at the joints, where the rope dips between two logs
    for x in xs[1:-1]:
        out.append(f'<rect x="{x - 1.5:.2f}" y="{y0 - 1.8:.2f}" width="3" height="4.2" rx="1" '
                   f'fill="{ROPE_LINE}" stroke="{ROPE_DARK}" stroke-width="0.8"/>')
    return out


def splashes(xs):
    """Light-blue water about the cut ends, rows 168 to 175: a small crest in each notch between
    two lower ends and at both outer corners, with a few droplets."""
    crisp, light = [], []
    spots = [xs[0] + 2.5] + xs[1:-1] + [xs[-1] - 2.5]
    for i, x in enumerate(spots):
        crest = [(x, 172.6, 2.9), (x - 3.2, 173.8, 2.0), (x + 3.2, 173.8, 2.0)]
        if i == 0:
            crest = [(x, 172.6, 2.2), (x + 2.4, 173.8, 1.9)]
        if i == len(spots) - 1:
            crest = [(x, 172.6, 2.2), (x - 2.4, 173.8, 1.9)]
        for cx, cy, r in crest:
            crisp.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}"/>')
        if 0 < i < len(spots) - 1:
            crisp.append(f'<circle cx="{x - 2.0 + (i % 2):.2f}" cy="168.9" r="0.9"/>')
            crisp.append(f'<circle cx="{x + 2.6 - (i % 2):.2f}" cy="169.6" r="0.8"/>')
        light.append(f'<circle cx="{x - 0.6:.2f}" cy="171.6" r="1.0"/>')
    return ([f'<g fill="{SPLASH}" shape-rendering="crispEdges">'] + crisp + ['</g>'] +
            [f'<g fill="{SPLASH_LIGHT}" shape-rendering="crispEdges">'] + light + ['</g>'])


def main():
    rng = random.Random(7)
    xs = edges()
    defs = [f'<linearGradient id="wood" x1="0" y1="0" x2="1" y2="0">'
            + "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in WOOD) + '</linearGradient>',
            f'<clipPath id="raft"><rect x="{LEFT}" y="0" width="{RIGHT - LEFT}" height="{H}"/></clipPath>']
    body = []
    for i in range(LOGS):
        x0, x1, top = xs[i], xs[i + 1], TOPS[i]
        defs.append(f'<clipPath id="log{i}"><path d="{log_path(x0, x1, top, 1.5)}"/></clipPath>')
        body.append(f'<path d="{log_path(x0, x1, top, 0)}" fill="{OUTLINE}" shape-rendering="crispEdges"/>')
        body.append(f'<path d="{log_path(x0, x1, top, 1.5)}" fill="url(#wood)"/>')
        body.append(f'<g clip-path="url(#log{i})">')
        body += grain(rng, x0, x1, top)
        # a soft highlight along the crown of the log
        body.append(f'<rect x="{x0 + (x1 - x0) * 0.28:.2f}" y="{top + 8}" width="2.2" '
                    f'height="{140 - top:.0f}" rx="1.1" fill="#f3b66e" opacity="0.8"/>')
        body.append('</g>')
        body += cut_face(x0, x1)
    body.append('<g clip-path="url(#raft)">')
    for y0, sag in ROPES:
        body += rope(y0, sag, [LEFT - 2] + xs[1:-1] + [RIGHT + 2])
    body.append('</g>')
    body += splashes(xs)
    svg = document(W, H, f'<defs>{"".join(defs)}</defs>\n' + "\n".join(body) + "\n")
    write(beside(__file__, "raft.svg"), svg)


if __name__ == "__main__":
    main()
