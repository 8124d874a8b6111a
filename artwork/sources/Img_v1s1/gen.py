#!/usr/bin/env python3
"""Writes arrow.svg: the displacement arrow S1 (720 x 45), dark teal on transparency.

Binding geometry, in the picture's own pixels: the line on rows 7 and 8 from x 1 to the tip
at x 718; the solid head covers x 707 to 716 on rows 2 to 13 and narrows to the line's
two rows at x 717 and 718; the label (vector sign over an italic S, subscript 1) fills
x 350 to 370, rows 13 to 40.
"""
import os

W, H = 720, 45
TEAL = "#225a6a"      # lines, heads and letters
RIM = "#8fb0bb"       # a pale teal rim under the letters, so that their curves look smooth on the sky
LINE_TOP = 7          # the line is LINE_TOP and LINE_TOP + 1
TAIL, TIP = 1, 718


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
    # Label: vector sign on rows 13 to 18 over the S, the S on rows 20 to 37, subscript to row 40.
    shapes += vector_sign(350, 363, 15)
    text = letters([(350.6, 36.6, 24.5, True, "S"), (364.3, 40.3, 14.5, False, "1")])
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
