"""Drawing helpers shared by the picture scripts in the folders beside this one.

svg       the document frame, whole-pixel rectangles as elements or path data, writing the file
pixelart  pixel art: shapes as sets of whole pixels, the walkers' Canvas, rows of pixels as SVG
explorer  the explorer's colours, shared by the side and the front walker
pixelgrid the stand's pixel grid (its car and its bird)
arrows    V-shaped arrowheads and segments on whole pixels, for crisp axes
glyphs    font outlines written into an SVG as paths (needs python3-fonttools and fc-match)
coverage  how much of each pixel filled outlines cover, for edges a picture shades itself
annotations, annotation_table  the demonstrations' arrows and formulas, drawn from one table
"""
