#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S (1028 x 44), the sum of S1 and S2, dark teal on transparency.

Binding geometry, in the picture's own pixels: the line on rows 31 and 32 from x 5 to the tip
at x 1026; the solid head covers x 1015 to 1024 on rows 26 to 37 and narrows to the
line's two rows at x 1025 and 1026; the label above the line (vector sign over an italic S,
no subscript) fills x 505 to 523, rows 4 to 25.
"""
import os

W, H = 1028, 44
TEAL = "#225a6a"      # lines, heads and letters
RIM = "#8fb0bb"       # a pale teal rim under the letters, so that their curves look smooth on the sky
LINE_TOP = 31         # the line is LINE_TOP and LINE_TOP + 1
TAIL, TIP = 5, 1026


def rect(x, y, w, h):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>'


def arrow_line(line_top, tail, tip):
    """A 2 px line with a solid head 12 columns long: every two columns (from the tip
    backwards) the head grows by one row above and one below, up to 12 rows."""
    parts = [rect(tail, line_top, tip - tail + 1, 2)]
    for step in range(1, 6):
        x = tip - 1 - 2 * step
        parts.append(rect(x, line_top - step, 2, 2 + 2 * step))
    return parts


def vector_sign(x0, x_tip, shaft_top):
    """The small arrow over a letter: a 2 px shaft and a head 6 rows tall."""
    parts = [rect(x0, shaft_top, x_tip - x0 + 1, 2)]
    for step in range(1, 3):
        x = x_tip - 1 - 2 * step
        parts.append(rect(x, shaft_top - step, 2, 2 + 2 * step))
    return parts


def letters(items):
    """items: (x, baseline, size, italic, text). Drawn twice: a pale rim, then the teal letters."""
    def texts():
        out = []
        for x, y, size, italic, s in items:
            style = ' font-style="italic"' if italic else ""
            out.append(f'<text x="{x}" y="{y}" font-family="Liberation Serif"{style} font-weight="bold" '
                       f'font-size="{size}">{s}</text>')
        return "".join(out)
    return (f'<g fill="{RIM}" stroke="{RIM}" stroke-width="1" stroke-linejoin="round">{texts()}</g>\n'
            f'<g fill="{TEAL}" stroke="{TEAL}" stroke-width="0.3">{texts()}</g>\n')


def main():
    shapes = arrow_line(LINE_TOP, TAIL, TIP)
    # Label: vector sign on rows 4 to 9 over the S, the S on rows 11 to 25.
    shapes += vector_sign(505, 523, 6)
    text = letters([(508.0, 25.3, 22, True, "S")])
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}px" height="{H}px" viewBox="0 0 {W} {H}">\n'
        + text +
        f'<g fill="{TEAL}" shape-rendering="crispEdges">\n' + "\n".join(shapes) + "\n</g>\n"
        "</svg>\n"
    )
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "arrow.svg"), "w") as f:
        f.write(svg)


if __name__ == "__main__":
    main()
