"""Bitmap font maker: renders a typeface into a glyph texture (.png) and writes
the description file (.fnt) the game reads.

Description layout: line 1 "scaleF=", line 2 "scaleW=" and "scaleH=", then one
line per glyph with id, x, y, width, height, xoffset, yoffset and xadvance.
Each value sits in a fixed-width field right after its key (4 characters for
scaleF, scaleW, scaleH, id, x and y; 3 for the others), padded with blanks, and
every line stays below 256 characters. Codes 0-255 are looked up directly, up
to 100 further glyphs (codes of 256 and above) follow in file order.

Glyphs are white with a dark outline so the game can tint them; the pen's y is
the top of the text line."""

import math
import os
import subprocess
import sys

FONTS = {
    # name: typeface (fetched TTF), pixel size, outline width
    "oldtown": {"face": "smokum", "size": 26, "outline": 1.6},
    "nashville": {"face": "sancreek", "size": 30, "outline": 1.8},
    "pointedly": {"face": "rye", "size": 22, "outline": 1.5},
}

EXTRA_CODES = [0x2018, 0x2019, 0x201C, 0x201D, 0x2013, 0x2014, 0x2026, 0x2022, 0x20AC, 0x2122]
MAX_EXTRA = 100

FIELD4 = ("id", "x", "y")
FIELD3 = ("width", "height", "xoffset", "yoffset", "xadvance")


def field(key, value, width):
    s = str(value)
    if len(s) > width:
        raise ValueError(f"{key}={value} does not fit in {width} characters")
    return f"{key}={s:<{width}}"


def glyph_line(g):
    parts = ["char", field("id", g["id"], 4), field("x", g["x"], 4), field("y", g["y"], 4),
             field("width", g["w"], 3), field("height", g["h"], 3), field("xoffset", g["xo"], 3),
             field("yoffset", g["yo"], 3), field("xadvance", g["adv"], 3), "page=0", "chnl=15"]
    line = " ".join(parts)
    assert len(line) < 256
    return line


def build(name, stem, workdir):
    from fontTools.pens.boundsPen import BoundsPen
    from fontTools.pens.svgPathPen import SVGPathPen
    from fontTools.ttLib import TTFont

    style = FONTS[name]
    path = os.path.join(os.environ["DR_FONT_DIR"], style["face"] + ".ttf")
    font = TTFont(path)
    upm = font["head"].unitsPerEm
    asc = font["hhea"].ascent
    cmap = font.getBestCmap()
    gs = font.getGlyphSet()
    hmtx = font["hmtx"]
    size = style["size"]
    k = size / upm
    pad = int(math.ceil(style["outline"])) + 1
    codes = [c for c in range(32, 256) if c in cmap and not (127 <= c < 160)]
    extras = [c for c in EXTRA_CODES if c in cmap][:MAX_EXTRA]
    glyphs = []
    for c in codes + extras:
        gname = cmap[c]
        bp = BoundsPen(gs)
        gs[gname].draw(bp)
        adv = int(round(hmtx[gname][0] * k))
        if bp.bounds is None:
            glyphs.append({"id": c, "w": 0, "h": 0, "xo": 0, "yo": 0, "adv": adv, "d": "", "bx": 0, "by": 0})
            continue
        x0, y0, x1, y1 = bp.bounds
        px0 = math.floor(x0 * k) - pad
        px1 = math.ceil(x1 * k) + pad
        py0 = math.floor((asc - y1) * k) - pad  # top, measured down from the line top
        py1 = math.ceil((asc - y0) * k) + pad
        pen = SVGPathPen(gs)
        gs[gname].draw(pen)
        glyphs.append({"id": c, "w": px1 - px0, "h": py1 - py0, "xo": px0, "yo": py0, "adv": adv,
                       "d": pen.getCommands(), "bx": px0, "by": py0})
    # shelf packing into a power-of-two texture
    tw = 256
    while True:
        x = y = 1
        row_h = 0
        ok = True
        for g in sorted(glyphs, key=lambda g: -g["h"]):
            if g["w"] == 0:
                g["x"], g["y"] = 0, 0
                continue
            if x + g["w"] + 1 > tw:
                x = 1
                y += row_h + 1
                row_h = 0
            g["x"], g["y"] = x, y
            x += g["w"] + 1
            row_h = max(row_h, g["h"])
        th = 1
        while th < y + row_h + 1:
            th *= 2
        if th <= tw:
            break
        tw *= 2
    th = max(th, 64)
    # SVG of the atlas
    parts = []
    sw = style["outline"] * 2 / k
    for g in glyphs:
        if not g["d"]:
            continue
        # glyph origin inside the texture cell
        ox = g["x"] - g["bx"]
        oy = g["y"] - g["by"]
        tr = f"translate({ox},{oy + asc * k:.3f}) scale({k:.6f},{-k:.6f})"
        parts.append(f'<path transform="{tr}" d="{g["d"]}" fill="#ffffff" stroke="#2b1709" stroke-width="{sw:.1f}" '
                     f'stroke-linejoin="round" paint-order="stroke"/>')
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{tw}" height="{th}" viewBox="0 0 {tw} {th}">'
           + "".join(parts) + "</svg>")
    os.makedirs(workdir, exist_ok=True)
    svg_path = os.path.join(workdir, name + ".svg")
    with open(svg_path, "w") as f:
        f.write(svg)
    subprocess.run(["rsvg-convert", "-w", str(tw), "-h", str(th), svg_path, "-o", stem + ".png.tmp"], check=True)
    os.replace(stem + ".png.tmp", stem + ".png")
    lines = [f"scaleF={'1.0':<4}", f"{field('scaleW', tw, 4)} {field('scaleH', th, 4)}"]
    for g in glyphs:
        lines.append(glyph_line(g))
    with open(stem + ".fnt.tmp", "w", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(stem + ".fnt.tmp", stem + ".fnt")


if __name__ == "__main__":
    build(sys.argv[1], sys.argv[2], sys.argv[3])
