#!/usr/bin/env python3
"""Writes boat.svg: the boat of the one-direction scene (385 x 32), a long narrow sea kayak seen
from the side and a little from above, bow to the right, on transparency.

Binding outline, in the picture's own pixels: the drawn area spans x 1 to 383 and rows 1 to 30;
the deck edge (the top of the outline) lies on row 6 along most of the length, on rows 4 and 5
over the first 20 px at the stern and curves up to row 1 over the last 40 px at the bow; the
stern slopes from x 1 at the deck to x 16 at the keel (row 30), the bow from x 383 to x 354.
The walking figure stands with its feet on row 14, 8 px below the deck edge, painted over the
boat: the orange deck is seen from above down to its near edge on row 15, so the feet stand on it.

The silhouette is computed here pixel by pixel and drawn as crisp rectangles; everything inside
it is clipped to the same rectangles, so the edge against transparency stays exact.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.svg import beside, document, write  # noqa: E402

W, H = 385, 32
OUTLINE = "#1b1b1f"
DECK = "#f7a21e"
DECK_LIGHT = "#ffcf4d"
DECK_DARK = "#d9790f"
KEEL = 30


def top(x):
    """The deck edge: the first row of the silhouette in column x."""
    if x <= 10:
        return 4
    if x <= 20:
        return 5
    if x <= 343:
        return 6
    t = (x - 343) / 40.0
    return 6 - int(math.floor(5 * t ** 1.6 + 0.75))


def left(y):
    """The stern: from x 1 at the deck (row 4) to x 16 at the keel."""
    return int(math.floor(1 + 15 * (y - 4) / 26.0 + 0.5))


def right(y):
    """The bow: from x 383 on row 1 to x 354 on the keel."""
    return 384 - y


def inside(x, y):
    return 1 <= x <= 383 and top(x) <= y <= KEEL and left(y) <= x <= right(y)


def near_edge(x):
    """The near edge of the deck (first hull row below the deck), as a smooth curve in rows.
    Row 15 over the middle; it sweeps up to the deck edge at both ends."""
    if x < 44:
        t = (44 - x) / 43.0
        return 15 - 7.5 * t ** 1.7
    if x > 318:
        t = (x - 318) / 64.0
        return 15 - 11.5 * t ** 1.5
    return 15.0


def spans(pred):
    """Horizontal runs of pixels for which pred(x, y) holds, as (x, y, w)."""
    out = []
    for y in range(H):
        x = 0
        while x < W:
            if pred(x, y):
                x0 = x
                while x < W and pred(x, y):
                    x += 1
                out.append((x0, y, x - x0))
            else:
                x += 1
    return out


def rects(runs, h=1):
    return "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>' for x, y, w in runs)


def outline_pixel(x, y):
    """The dark outline: 1 px along the deck edge, 2 px along the ends and the keel."""
    if not inside(x, y):
        return False
    if not inside(x, y - 1):
        return True
    if y >= KEEL - 1:
        return True
    if not inside(x - 1, y) or not inside(x - 2, y) or not inside(x + 1, y) or not inside(x + 2, y):
        return True
    return False


def deck_path():
    """The deck surface: from above the deck edge down to the near edge curve."""
    pts = [(x + 0.5, near_edge(x)) for x in range(0, 385)]
    d = "M 0 0 L 385 0 L 385 %.2f " % near_edge(384)
    d += " ".join("L %.2f %.2f" % p for p in reversed(pts))
    return d + " Z"


def near_edge_line():
    pts = [(x + 0.5, near_edge(x) + 0.5) for x in range(0, 385)]
    return "M " + " L ".join("%.2f %.2f" % p for p in pts)


def main():
    silhouette = rects(spans(inside))
    outline = rects(spans(outline_pixel))
    parts = []
    parts.append('<defs>')
    parts.append(f'<clipPath id="hull">{silhouette}</clipPath>')
    parts.append('<linearGradient id="hullShade" x1="0" y1="15" x2="0" y2="31" gradientUnits="userSpaceOnUse">'
                 '<stop offset="0" stop-color="#e6eaee"/><stop offset="0.35" stop-color="#d3d9df"/>'
                 '<stop offset="0.75" stop-color="#a3adb6"/><stop offset="1" stop-color="#6f7a85"/></linearGradient>')
    parts.append('<linearGradient id="deckShade" x1="0" y1="1" x2="0" y2="16" gradientUnits="userSpaceOnUse">'
                 f'<stop offset="0" stop-color="{DECK_LIGHT}"/><stop offset="0.55" stop-color="{DECK}"/>'
                 f'<stop offset="1" stop-color="{DECK_DARK}"/></linearGradient>')
    parts.append('</defs>')
    parts.append('<g clip-path="url(#hull)">')
    # Hull, then the deck over its upper part.
    parts.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="url(#hullShade)"/>')
    parts.append(f'<path d="{deck_path()}" fill="url(#deckShade)"/>')
    # A light streak along the hull below the near edge, and a darker waterline band.
    parts.append('<path d="M 30 18.2 L 336 18.2" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round" opacity="0.85"/>')
    parts.append('<path d="M 20 27 L 360 27" stroke="#5d6873" stroke-width="1" opacity="0.55"/>')
    # Deck lines: a ridge along the deck, criss-cross lines on the front and the rear deck.
    parts.append('<g fill="none" stroke="#1b1b1f" stroke-width="1.1" stroke-linecap="round">')
    parts.append('<path d="M 24 9.6 L 160 10.2 M 226 10.2 L 350 9.4 Q 368 7.6 379 3.2" stroke="#b8600c" stroke-width="1"/>')
    for x0 in (58, 88, 262, 294):
        parts.append(f'<path d="M {x0} 8.5 L {x0 + 22} 13.5 M {x0} 13.5 L {x0 + 22} 8.5"/>')
    parts.append('<path d="M 56 8.5 L 112 8.5 M 260 8.5 L 318 8.5" stroke-width="1"/>')
    parts.append('</g>')
    # The cockpit near the middle: a black rim round a dark opening.
    parts.append('<ellipse cx="193" cy="10.4" rx="25" ry="3.4" fill="#3a2f2a" stroke="#1b1b1f" stroke-width="1.8"/>')
    parts.append('<path d="M 172 10.6 Q 193 14.4 214 10.6" fill="none" stroke="#f9bd4a" stroke-width="0.9"/>')
    # The near edge of the deck, a dark line the figure stands just behind.
    parts.append(f'<path d="{near_edge_line()}" fill="none" stroke="{OUTLINE}" stroke-width="1.3"/>')
    # Emblem in the middle of the hull: a small black compass star in a ring.
    parts.append('<g transform="translate(193 22.5)" fill="#1b1b1f">'
                 '<circle r="4.6" fill="none" stroke="#1b1b1f" stroke-width="1.3"/>'
                 '<path d="M 0 -6.2 L 1.4 -1.4 L 6.2 0 L 1.4 1.4 L 0 6.2 L -1.4 1.4 L -6.2 0 L -1.4 -1.4 Z"/>'
                 '</g>')
    parts.append('</g>')
    parts.append(f'<g fill="{OUTLINE}" shape-rendering="crispEdges">{outline}</g>')
    write(beside(__file__, "boat.svg"), document(W, H, "\n".join(parts) + "\n"))


if __name__ == "__main__":
    main()
