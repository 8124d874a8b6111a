#!/usr/bin/env python3
"""Writes sea.svg: the seascape of the one-direction scene (1200 x 300, exported to JPEG).

Landmarks, in the picture's own pixels: the horizon straight across at row 187; a white cloud
bank over x 170 to 780, rows 5 to 105, with wisps at the top right; on the left a coast that ends
at x 360 (a wooded slope at the left edge, hazy mountains with a snow-capped peak at x 80 to 115,
a yellow-green beach with palm clumps at x 90 to 135 and x 190 to 235); on the right a low island
on the horizon over x 905 to 1150; below the horizon a flat turquoise sea (35, 181, 218).

Binding: the white X axis, 3 px thick on rows 285 to 287 from x 33 to the tip of its head at
x 1137 (the head 13 x 13 on columns 1125 to 1137, rows 280 to 292), the digit 0 on x 26 to 39,
rows 258 to 276, and the letter X on x 1143 to 1156, rows 259 to 276. These are drawn as crisp
pixels in pure white inside a 1 px dark border.
"""
import math
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # keep the source folders free of caches
sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from drawing.svg import beside, document, write  # noqa: E402

W, H = 1200, 300
HORIZON = 187
SEA = "#23b5da"
WHITE = "#ffffff"
AXIS_SHADOW = "#137fa3"
AXIS_BORDER = "#1c2a33"
# translate x, baseline y, font size, horizontal scale of the two axis letters
ZERO = (25, 277.3, 27.8, 1.07)
EX = (1142.5, 277.6, 27, 0.85)

AXIS_TOP, AXIS_TAIL, AXIS_TIP = 285, 33, 1137


class Rand:
    """A tiny deterministic generator, so the picture is the same on every run."""
    def __init__(self, seed):
        self.s = seed

    def __call__(self):
        self.s = (self.s * 1103515245 + 12345) % 2147483648
        return self.s / 2147483648.0


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def poly(points):
    return "M " + " L ".join(f"{f(x)} {f(y)}" for x, y in points) + " Z"


# ----------------------------------------------------------------------------- sky and sea

def sky():
    # The blue lightens quickly below the top, so that the dark teal arrows across the middle of
    # the sky stand out from it as well as from the clouds.
    return (
        '<linearGradient id="sky" x1="0" y1="0" x2="0" y2="188" gradientUnits="userSpaceOnUse">'
        '<stop offset="0" stop-color="#5fbcee"/><stop offset="0.25" stop-color="#9ed7f5"/>'
        '<stop offset="0.5" stop-color="#c4e7f4"/><stop offset="0.8" stop-color="#dcefef"/>'
        '<stop offset="1" stop-color="#fbf1d2"/></linearGradient>',
        f'<rect x="0" y="0" width="{W}" height="{HORIZON}" fill="url(#sky)"/>')


def sea():
    parts = [f'<rect x="0" y="{HORIZON}" width="{W}" height="{H - HORIZON}" fill="{SEA}"/>',
             # a lighter line just under the horizon, where the far water catches the light
             f'<rect x="0" y="{HORIZON}" width="{W}" height="2" fill="#6fd0ea"/>']
    # a few pale streaks near the bottom, kept clear of the axis rows and of its letters
    streaks = [(120, 246, 70), (300, 238, 46), (470, 252, 90), (700, 242, 60), (880, 250, 80),
               (1040, 240, 54), (210, 268, 56), (610, 270, 72), (960, 268, 60), (60, 296, 80),
               (400, 297, 110), (760, 296, 90), (1080, 297, 70)]
    for x, y, w in streaks:
        parts.append(f'<rect x="{x}" y="{y}" width="{w}" height="2" rx="1" fill="#8fdff0"/>')
        parts.append(f'<rect x="{x + w // 4}" y="{y + 4}" width="{w // 3}" height="1.6" rx="0.8" fill="#6fd3ec"/>')
    return parts


# ----------------------------------------------------------------------------- clouds

def cloud_bank():
    """Cumulus puffs standing on a flat base (rows 5 to 105, x 170 to 780): a light blue outline,
    white puffs with a pale blue crescent on their shaded lower right, a pale blue band along
    the bottom."""
    base_row = 105
    seated = [(196, 26), (238, 34), (292, 40), (350, 36), (405, 44), (455, 50), (515, 40),
              (570, 44), (625, 36), (675, 38), (722, 32), (754, 26)]
    puffs = [(cx, base_row - 1 - r, r) for cx, r in seated]
    puffs += [(428, 42, 22), (602, 46, 21), (318, 60, 20), (700, 68, 18)]
    base = f'M 186 {base_row} L 764 {base_row} Q 772 {base_row} 774 96 L 776 86 L 174 86 L 176 96 Q 178 {base_row} 186 {base_row} Z'
    shape = "".join(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}"/>' for cx, cy, rr in puffs) + f'<path d="{base}"/>'
    defs = [f'<clipPath id="cloud">{shape}</clipPath>']
    body = [f'<g fill="#b3d5ec" stroke="#b3d5ec" stroke-width="3" stroke-linejoin="round">{shape}</g>',
            f'<g fill="#ffffff">{shape}</g>']
    shade = []
    for k, (cx, cy, rr) in enumerate(puffs):
        defs.append(f'<clipPath id="puff{k}"><circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}"/></clipPath>')
        shade.append(f'<g clip-path="url(#puff{k})"><circle cx="{f(cx)}" cy="{f(cy)}" r="{f(rr)}" fill="#dcebf7"/>'
                     f'<circle cx="{f(cx - rr * 0.16)}" cy="{f(cy - rr * 0.16)}" r="{f(rr * 0.93)}" fill="#ffffff"/></g>')
    # the bottom band with a scalloped upper edge
    d = f"M 168 {base_row + 2} L 168 97"
    x = 168
    while x < 782:
        d += f" Q {f(x + 9)} 90 {f(x + 18)} 97"
        x += 18
    d += f" L {f(x)} {base_row + 2} Z"
    body.append('<g clip-path="url(#cloud)">' + "".join(shade) + f'<path d="{d}" fill="#d3e6f5"/></g>')
    return "".join(defs), body


def wisps():
    parts = []
    for x, y, w, h, o in [(870, 22, 120, 5, 0.75), (940, 30, 150, 4, 0.6), (1030, 14, 130, 5, 0.7),
                          (1090, 40, 100, 4, 0.5), (990, 48, 80, 3, 0.45), (1120, 24, 70, 3, 0.55)]:
        parts.append(f'<ellipse cx="{x + w / 2}" cy="{y}" rx="{w / 2}" ry="{h / 2}" fill="#ffffff" opacity="{o}"/>')
    return parts


# ----------------------------------------------------------------------------- the coast (left)

def palm(x, base_y, height, lean, crown_r, r):
    """A palm: a curved trunk from (x, base_y) and a crown of fronds at its top."""
    tx, ty = x + lean, base_y - height
    mx, my = x + lean * 0.2, base_y - height * 0.55
    trunk = (f'<path d="M {f(x)} {f(base_y)} Q {f(mx)} {f(my)} {f(tx)} {f(ty)}" fill="none" '
             f'stroke="#3b2614" stroke-width="6" stroke-linecap="round"/>'
             f'<path d="M {f(x)} {f(base_y)} Q {f(mx)} {f(my)} {f(tx)} {f(ty)}" fill="none" '
             f'stroke="#a0692f" stroke-width="3.2" stroke-linecap="round"/>')
    # trunk rings
    rings = ""
    for k in range(1, 6):
        t = k / 6.0
        px = (1 - t) ** 2 * x + 2 * (1 - t) * t * mx + t * t * tx
        py = (1 - t) ** 2 * base_y + 2 * (1 - t) * t * my + t * t * ty
        rings += f'<path d="M {f(px - 1.6)} {f(py)} L {f(px + 1.6)} {f(py - 0.6)}" stroke="#5c3a1a" stroke-width="1"/>'
    fronds_dark, fronds = "", ""
    angles = [-168, -140, -112, -75, -45, -14, 18, 160]
    for a in angles:
        a += (r() - 0.5) * 14
        rad = math.radians(a)
        ln = crown_r * (0.85 + 0.3 * r())
        ex, ey = tx + ln * math.cos(rad), ty + ln * math.sin(rad) + ln * 0.35
        cx1, cy1 = tx + ln * 0.5 * math.cos(rad), ty + ln * 0.5 * math.sin(rad) - ln * 0.25
        nx, ny = -math.sin(rad) * 3.2, math.cos(rad) * 3.2
        leaf = (f'M {f(tx)} {f(ty)} Q {f(cx1 + nx)} {f(cy1 + ny)} {f(ex)} {f(ey)} '
                f'Q {f(cx1 - nx)} {f(cy1 - ny)} {f(tx)} {f(ty)} Z')
        fronds_dark += f'<path d="{leaf}"/>'
        fronds += f'<path d="{leaf}"/>'
    crown = (f'<g fill="#173d1c" stroke="#173d1c" stroke-width="2.4" stroke-linejoin="round">{fronds_dark}</g>'
             f'<g fill="#2f8a35">{fronds}</g>'
             f'<circle cx="{f(tx)}" cy="{f(ty + 1)}" r="2.6" fill="#5a3a17" stroke="#2b1a0b" stroke-width="1"/>')
    return trunk + rings + crown


def coast():
    parts = []
    # far hazy range
    far = [(0, 150), (20, 132), (44, 124), (62, 112), (80, 104), (98, 90), (108, 98), (118, 110),
           (140, 122), (168, 116), (196, 128), (226, 134), (258, 146), (292, 156), (330, 170),
           (360, 184), (366, 188), (0, 188)]
    parts.append(f'<path d="{poly(far)}" fill="#a7bfae" stroke="#86a291" stroke-width="2" stroke-linejoin="round"/>')
    # the snow cap of the one high peak (x 80 to 115)
    snow = [(98, 90), (108, 98), (115, 107), (110, 105), (106, 110), (101, 104), (96, 111), (91, 105),
            (86, 109), (80, 104)]
    parts.append(f'<path d="{poly(snow)}" fill="#ffffff" stroke="#c9d7de" stroke-width="1" stroke-linejoin="round"/>')
    # shaded flanks of the far range
    parts.append(f'<path d="{poly([(98, 90), (108, 98), (118, 110), (140, 122), (130, 150), (112, 126), (106, 110)])}" fill="#96b09f"/>')
    parts.append(f'<path d="{poly([(168, 116), (196, 128), (226, 134), (214, 160), (190, 140)])}" fill="#96b09f"/>')
    # nearer grey-green hills
    near = [(60, 188), (90, 160), (120, 150), (150, 142), (185, 146), (220, 152), (262, 160),
            (300, 170), (340, 180), (362, 188)]
    parts.append(f'<path d="{poly(near)}" fill="#84a78a" stroke="#60836a" stroke-width="2" stroke-linejoin="round"/>')
    # dark green wooded slope at the left edge: a tree line falling towards the beach
    r = Rand(11)
    crest = []
    x = -4
    while x < 112:
        y = 104 + (max(x, 0) / 112.0) ** 1.35 * 76
        crest.append((x, y, 7 + 5 * r()))
        x += 8 + 4 * r()
    slope = [(0, 100)] + [(cx, cy) for cx, cy, _ in crest] + [(118, 186), (0, 190)]
    bumps = "".join(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(cr)}"/>' for cx, cy, cr in crest)
    parts.append(f'<g fill="#1c4526" stroke="#133219" stroke-width="3">{bumps}<path d="{poly(slope)}"/></g>')
    parts.append(f'<g fill="#2c6a35">{bumps}<path d="{poly(slope)}"/></g>')
    light = "".join(f'<circle cx="{f(cx - cr * 0.3)}" cy="{f(cy - cr * 0.3)}" r="{f(cr * 0.55)}"/>'
                    for cx, cy, cr in crest)
    parts.append(f'<g fill="#3f8a46">{light}</g>')
    # canopy texture on the slope: rows of overlapping tree tops, each lit at its upper left
    parts.append(f'<clipPath id="slope"><path d="{poly(slope)}"/></clipPath>')
    rc = Rand(29)
    canopy = ""
    for row, y in enumerate(range(110, 192, 8)):
        x = -8 + (row % 2) * 6 + 4 * rc()
        while x < 124:
            rr = 5 + 3 * rc()
            g = "#2a6633" if rc() < 0.5 else "#31733a"
            canopy += (f'<circle cx="{f(x)}" cy="{f(y + 2 * rc())}" r="{f(rr)}" fill="{g}" stroke="#173d1f" stroke-width="1.2"/>'
                       f'<circle cx="{f(x - rr * 0.3)}" cy="{f(y - rr * 0.35)}" r="{f(rr * 0.4)}" fill="#3f8a46"/>')
            x += 9 + 4 * rc()
    parts.append(f'<g clip-path="url(#slope)">{canopy}</g>')
    # the yellow-green beach in front, tapering to its end at x 360
    beach = [(0, 178), (60, 177), (130, 178), (220, 180), (300, 183), (345, 186), (360, 187),
             (340, 189), (250, 190), (140, 191), (0, 192)]
    parts.append(f'<path d="{poly(beach)}" fill="#c6d655" stroke="#7f8f2a" stroke-width="1.6" stroke-linejoin="round"/>')
    parts.append(f'<path d="M 0 188.6 L 140 188.4 L 250 187.8 L 330 187.6" fill="none" stroke="#efe7a0" stroke-width="1.6"/>')
    # two clumps of palms on the beach
    rp = Rand(3)
    for x, h, lean, cr in [(106, 44, -3, 15), (118, 34, 5, 13), (127, 25, 4, 10)]:
        parts.append(palm(x, 183, h, lean, cr, rp))
    for x, h, lean, cr in [(202, 28, -5, 12), (214, 42, 4, 17), (226, 31, 5, 11)]:
        parts.append(palm(x, 184, h, lean, cr, rp))
    # bushes at the palms' feet
    for cx, cy, rr in [(100, 182, 5), (112, 183, 6), (128, 183, 5), (198, 184, 5), (212, 185, 6), (230, 185, 5)]:
        parts.append(f'<circle cx="{cx}" cy="{cy}" r="{rr}" fill="#2c7a33" stroke="#173d1c" stroke-width="1.4"/>')
    return parts


# ----------------------------------------------------------------------------- the island (right)

def island():
    parts = []
    # two grey peaks behind
    peaks = [(955, 188), (990, 150), (1012, 132), (1030, 146), (1048, 140), (1070, 128), (1094, 150),
             (1124, 176), (1136, 188)]
    parts.append(f'<path d="{poly(peaks)}" fill="#a3adb6" stroke="#6c7781" stroke-width="2" stroke-linejoin="round"/>')
    parts.append(f'<path d="{poly([(1012, 132), (1030, 146), (1024, 170), (1010, 160), (1016, 148)])}" fill="#8d98a2"/>')
    parts.append(f'<path d="{poly([(1070, 128), (1094, 150), (1110, 176), (1086, 160), (1080, 144)])}" fill="#8d98a2"/>')
    parts.append(f'<path d="{poly([(1012, 132), (1000, 146), (994, 160), (1004, 150)])}" fill="#c3cbd2"/>')
    parts.append(f'<path d="{poly([(1070, 128), (1058, 142), (1052, 158), (1064, 146)])}" fill="#c3cbd2"/>')
    # a sand base on the horizon
    parts.append(f'<path d="{poly([(910, 188), (930, 183), (1000, 182), (1100, 182), (1144, 184), (1150, 188)])}" '
                 f'fill="#e6d98a" stroke="#a79a4a" stroke-width="1.4" stroke-linejoin="round"/>')
    # dark green bushes
    r = Rand(19)
    bushes = []
    x = 936
    while x < 1140:
        bushes.append((x, 178 - 6 * r(), 6 + 6 * r()))
        x += 8 + 7 * r()
    b = "".join(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(cr)}"/>' for cx, cy, cr in bushes)
    parts.append(f'<g fill="#1e5a28" stroke="#123a19" stroke-width="2.4">{b}</g><g fill="#1e5a28">{b}</g>')
    hi = "".join(f'<circle cx="{f(cx - cr * 0.3)}" cy="{f(cy - cr * 0.35)}" r="{f(cr * 0.45)}"/>' for cx, cy, cr in bushes)
    parts.append(f'<g fill="#2f7a37">{hi}</g>')
    # palms
    rp = Rand(23)
    for x, h, lean, cr in [(952, 30, -5, 12), (1042, 40, 5, 15), (1058, 30, -3, 12), (1122, 34, 6, 13)]:
        parts.append(palm(x, 183, h, lean, cr, rp))
    # the grey rock at the left end
    rock = [(905, 189), (907, 180), (913, 172), (921, 169), (929, 173), (934, 181), (937, 189)]
    parts.append(f'<path d="{poly(rock)}" fill="#858f98" stroke="#4b545c" stroke-width="2" stroke-linejoin="round"/>')
    parts.append(f'<path d="{poly([(913, 172), (921, 169), (925, 174), (917, 178), (911, 184)])}" fill="#a9b2ba"/>')
    # a foam line where the island meets the sea
    parts.append('<path d="M 903 189.2 L 1152 189.2" stroke="#ffffff" stroke-width="1.4" stroke-linecap="round"/>')
    return parts


# ----------------------------------------------------------------------------- the X axis

def axis_pixels():
    """Crisp rectangles of the axis: the 3 px line and the 13 x 13 head."""
    rects = [(AXIS_TAIL, AXIS_TOP, AXIS_TIP - AXIS_TAIL, 3)]       # x 33 to 1136
    mid = AXIS_TOP + 1                                             # row 286
    for c in range(AXIS_TIP - 12, AXIS_TIP + 1):                   # columns 1125 to 1137
        half = int(math.floor(6 * (AXIS_TIP + 0.5 - c) / 13.0 + 0.5))
        rects.append((c, mid - half, 1, 2 * half + 1))
    return rects


def axis():
    """White axis and letters with a 1 px dark slate border all round. The border keeps the
    turquoise out of every 2 x 2 block of the JPEG's colour planes that holds a white pixel,
    so the white stays white after compression."""
    rects = axis_pixels()
    shadow = "".join(f'<rect x="{x + 1}" y="{y + 2}" width="{w + 1}" height="{h + 1}"/>' for x, y, w, h in rects)
    border = "".join(f'<rect x="{x - 1}" y="{y - 1}" width="{w + 2}" height="{h + 2}"/>' for x, y, w, h in rects)
    white = "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>' for x, y, w, h in rects)
    # Letters fitted to their boxes: 0 on x 26-39 rows 258-276, X on x 1143-1156 rows 259-276.
    zero = (f'<text transform="translate({ZERO[0]} {ZERO[1]}) scale({ZERO[3]} 1)" font-family="Liberation Sans" '
            f'font-weight="bold" font-size="{ZERO[2]}">0</text>')
    ex = (f'<text transform="translate({EX[0]} {EX[1]}) scale({EX[3]} 1)" font-family="Liberation Sans" '
          f'font-weight="bold" font-size="{EX[2]}">X</text>')
    return [
        f'<g fill="{AXIS_SHADOW}" shape-rendering="crispEdges" opacity="0.55">{shadow}</g>',
        f'<g fill="{AXIS_SHADOW}" stroke="{AXIS_SHADOW}" stroke-width="2.6" opacity="0.55" transform="translate(1 2)">{zero}{ex}</g>',
        f'<g fill="{AXIS_BORDER}" shape-rendering="crispEdges">{border}</g>',
        f'<g fill="{AXIS_BORDER}" stroke="{AXIS_BORDER}" stroke-width="2.6" stroke-linejoin="round">{zero}{ex}</g>',
        f'<g fill="{WHITE}" shape-rendering="crispEdges">{white}</g>',
        f'<g fill="{WHITE}">{zero}{ex}</g>',
    ]


def main():
    sky_def, sky_rect = sky()
    cloud_def, cloud_body = cloud_bank()
    parts = [f'<defs>{sky_def}{cloud_def}</defs>', sky_rect]
    parts += wisps()
    parts += cloud_body
    parts += coast()
    parts += island()
    parts += sea()
    parts += axis()
    write(beside(__file__, "sea.svg"), document(W, H, "\n".join(parts) + "\n"))


if __name__ == "__main__":
    main()
