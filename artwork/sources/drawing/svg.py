"""The SVG document frame and the small element writers every picture script uses.

A picture's SVG is rendered by the exporter at 1:1, so it must have the picture's size in px
and a viewBox of the same size: svg_tag() writes that opening tag. Whole-pixel rectangles are
given as (x, y, w, h) boxes and written either as <rect> elements or as one path.
"""
import os

XML_DECLARATION = '<?xml version="1.0" encoding="UTF-8"?>'
SVG_NS = 'http://www.w3.org/2000/svg'


def svg_tag(width, height, unit='px', attributes=''):
    """The opening <svg> tag of a width x height picture; unit is written after both sizes."""
    return (f'<svg xmlns="{SVG_NS}" width="{width}{unit}" height="{height}{unit}" '
            f'viewBox="0 0 {width} {height}"{attributes}>')


def document(width, height, body):
    """A whole document: the opening tag on its own line, body (which ends with a newline), the
    closing tag."""
    return svg_tag(width, height) + '\n' + body + '</svg>\n'


def indented(elements, depth=1):
    """Elements one to a line, each indented by two spaces per depth."""
    return ''.join('  ' * depth + e + '\n' for e in elements)


def crisp_block(elements):
    """Elements one to a line in a group with crisp edges, the group indented by one level."""
    return '  <g shape-rendering="crispEdges">\n' + indented(elements, 2) + '  </g>\n'


def comment(text):
    return f'<!-- {text} -->'


def rect(x, y, w, h):
    """A <rect> without a fill of its own (its group gives the colour)."""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"/>'


def rects(boxes):
    """(x, y, w, h) boxes as <rect> elements."""
    return [rect(*b) for b in boxes]


def box_path(boxes):
    """(x, y, w, h) whole-pixel boxes as the data of one path."""
    return ' '.join(f'M{x} {y}h{w}v{h}h{-w}z' for x, y, w, h in boxes)


def beside(script, name):
    """The path of the file name in the folder of the script (pass __file__)."""
    return os.path.join(os.path.dirname(os.path.abspath(script)), name)


def write(path, text):
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)
