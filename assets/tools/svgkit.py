"""Small helpers shared by the picture generators: SVG wrappers, the house
palette, wood, parchment and brass materials, and text set as outlines
(glyphs taken from the fetched TTF files with fontTools, so rendering never
depends on installed system fonts)."""

import math
import os
import random
from functools import lru_cache

# House palette: warm sepia, sandstone, leather and brass.
PAL = {
    "ink": "#2b1709",
    "sepia": "#704214",
    "leather": "#6b3a1e",
    "leather_d": "#3f200e",
    "wood": "#8a5a2b",
    "wood_l": "#b07a3e",
    "wood_d": "#4e2d12",
    "sand": "#e3c48c",
    "sand_d": "#c89a5a",
    "sandstone": "#c97c47",
    "paper": "#efdcae",
    "paper_d": "#c9a86a",
    "brass": "#d4a437",
    "brass_l": "#f4d77a",
    "brass_d": "#8c6414",
    "red": "#a8281e",
    "red_l": "#d4503a",
    "green": "#4f7a2a",
    "sky": "#f3c77c",
    "cream": "#fff4d8",
    "black": "#1a120c",
}


def font_dir():
    return os.environ.get("DR_FONT_DIR", "")


@lru_cache(maxsize=None)
def _font(name):
    from fontTools.ttLib import TTFont

    return TTFont(os.path.join(font_dir(), name + ".ttf"))


@lru_cache(maxsize=None)
def _glyph_path(name, gname):
    from fontTools.pens.svgPathPen import SVGPathPen

    f = _font(name)
    gs = f.getGlyphSet()
    pen = SVGPathPen(gs)
    gs[gname].draw(pen)
    return pen.getCommands()


def font_metrics(name):
    f = _font(name)
    return f["head"].unitsPerEm, f["hhea"].ascent, f["hhea"].descent


def text_width(text, size, font="rye", spacing=0.0):
    f = _font(font)
    upm = f["head"].unitsPerEm
    cmap = f.getBestCmap()
    hmtx = f["hmtx"]
    w = 0.0
    for ch in text:
        g = cmap.get(ord(ch))
        if g is None:
            g = cmap.get(ord("?"))
        w += hmtx[g][0] * size / upm + spacing
    return w - spacing if text else 0.0


def text(s, x, y, size, font="rye", anchor="middle", fill="#fff", stroke=None,
         sw=0.0, spacing=0.0, extra="", fit=None):
    """Text as outline paths. (x, y) is the baseline point; anchor start/middle/end.
    fit: maximum width; the text is squeezed horizontally to fit."""
    f = _font(font)
    upm = f["head"].unitsPerEm
    cmap = f.getBestCmap()
    hmtx = f["hmtx"]
    w = text_width(s, size, font, spacing)
    sx = 1.0
    if fit and w > fit:
        sx = fit / w
        w = fit
    if anchor == "middle":
        x0 = x - w / 2
    elif anchor == "end":
        x0 = x - w
    else:
        x0 = x
    k = size / upm
    parts = []
    pen = 0.0
    for ch in s:
        g = cmap.get(ord(ch)) or cmap.get(ord("?"))
        d = _glyph_path(font, g)
        if d:
            parts.append(
                f'<path transform="translate({x0 + pen * sx:.2f},{y:.2f}) scale({k * sx:.5f},{-k:.5f})" d="{d}"/>'
            )
        pen += hmtx[g][0] * k + spacing
    st = ""
    if stroke:
        st = f' stroke="{stroke}" stroke-width="{sw / k:.2f}" stroke-linejoin="round" paint-order="stroke"'
    return f'<g fill="{fill}"{st} {extra}>' + "".join(parts) + "</g>"


def fancy_text(s, x, y, size, font="rye", fill="url(#brassText)", outline=PAL["ink"], ow=3.0,
               shadow=True, anchor="middle", fit=None, spacing=0.0):
    """Title lettering: dark outline, drop shadow and a filled face."""
    out = []
    if shadow:
        out.append(text(s, x + size * 0.05, y + size * 0.06, size, font, anchor, fill="#000",
                        stroke="#000", sw=ow * 2, extra='opacity="0.45"', fit=fit, spacing=spacing))
    out.append(text(s, x, y, size, font, anchor, fill=fill, stroke=outline, sw=ow * 2, fit=fit,
                    spacing=spacing))
    return "".join(out)


def svg(w, h, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
        f"<defs>{COMMON_DEFS}{defs}</defs>{body}</svg>"
    )


COMMON_DEFS = f"""
<linearGradient id="brassText" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="{PAL['brass_l']}"/><stop offset="0.5" stop-color="{PAL['brass']}"/>
 <stop offset="0.55" stop-color="#b8871f"/><stop offset="1" stop-color="{PAL['brass_l']}"/></linearGradient>
<linearGradient id="brass" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="{PAL['brass_l']}"/><stop offset="0.45" stop-color="{PAL['brass']}"/>
 <stop offset="1" stop-color="{PAL['brass_d']}"/></linearGradient>
<linearGradient id="redText" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#f07050"/><stop offset="1" stop-color="#8e1c12"/></linearGradient>
<linearGradient id="creamText" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#fffaf0"/><stop offset="1" stop-color="#f0d8a0"/></linearGradient>
<linearGradient id="greenText" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#b8f07a"/><stop offset="1" stop-color="#3f7a1a"/></linearGradient>
<linearGradient id="woodV" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="{PAL['wood_l']}"/><stop offset="0.5" stop-color="{PAL['wood']}"/>
 <stop offset="1" stop-color="{PAL['wood_d']}"/></linearGradient>
<linearGradient id="leatherV" x1="0" y1="0" x2="0" y2="1">
 <stop offset="0" stop-color="#8a4e28"/><stop offset="1" stop-color="{PAL['leather_d']}"/></linearGradient>
<filter id="soft" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="2"/></filter>
<filter id="soft6" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="6"/></filter>
<filter id="grain" x="0" y="0" width="100%" height="100%">
 <feTurbulence type="fractalNoise" baseFrequency="0.02 0.6" numOctaves="3" seed="7" result="n"/>
 <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.25  0 0 0 0 0.13  0 0 0 0 0.05  0 0 0 1.1 -0.35"/>
 <feComposite in2="SourceGraphic" operator="in"/></filter>
<filter id="paperNoise" x="0" y="0" width="100%" height="100%">
 <feTurbulence type="fractalNoise" baseFrequency="0.035" numOctaves="4" seed="3" result="n"/>
 <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.45  0 0 0 0 0.30  0 0 0 0 0.12  0 0 0 0.9 -0.3"/>
 <feComposite in2="SourceGraphic" operator="in"/></filter>
<filter id="sandNoise" x="0" y="0" width="100%" height="100%">
 <feTurbulence type="fractalNoise" baseFrequency="0.9" numOctaves="2" seed="11" result="n"/>
 <feColorMatrix in="n" type="matrix" values="0 0 0 0 0.35  0 0 0 0 0.22  0 0 0 0 0.1  0 0 0 0.6 -0.2"/>
 <feComposite in2="SourceGraphic" operator="in"/></filter>
"""


def rng(seed):
    return random.Random(seed)


def wood_plank(x, y, w, h, seed=1, base=None, rx=4, nails=True, tone=0.0):
    """A weathered horizontal plank with grain lines, knots and nails."""
    r = rng(seed)
    base = base or PAL["wood"]
    out = [f'<g>']
    out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{base}"/>')
    out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="url(#woodV)" opacity="0.55"/>')
    out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="#000" filter="url(#grain)" opacity="0.9"/>')
    # grain strokes
    n = max(3, int(h / 5))
    for i in range(n):
        yy = y + (i + 0.5) * h / n + r.uniform(-1.5, 1.5)
        amp = r.uniform(0.5, 2.5)
        ph = r.uniform(0, 6)
        pts = []
        steps = max(4, int(w / 40))
        for s in range(steps + 1):
            xx = x + 3 + (w - 6) * s / steps
            pts.append(f"{xx:.1f},{yy + amp * math.sin(ph + s * 1.3):.1f}")
        op = r.uniform(0.15, 0.4)
        out.append(f'<polyline points="{" ".join(pts)}" fill="none" stroke="{PAL["wood_d"]}" stroke-width="{r.uniform(0.6, 1.4):.1f}" opacity="{op:.2f}"/>')
    for _ in range(int(w / 180) + 1):
        if r.random() < 0.7:
            kx = x + r.uniform(0.15, 0.85) * w
            ky = y + r.uniform(0.3, 0.7) * h
            out.append(f'<ellipse cx="{kx:.1f}" cy="{ky:.1f}" rx="{min(12, w / 10):.1f}" ry="{min(4, h / 6):.1f}" fill="none" stroke="{PAL["wood_d"]}" stroke-width="1.2" opacity="0.5"/>')
    out.append(f'<rect x="{x + 1}" y="{y + 1}" width="{w - 2}" height="{h - 2}" rx="{rx}" fill="none" stroke="#e9b877" stroke-width="1" opacity="0.35"/>')
    out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="none" stroke="{PAL["ink"]}" stroke-width="2"/>')
    if nails and w > 40:
        for nx in (x + 9, x + w - 9):
            ny = y + h / 2
            out.append(f'<circle cx="{nx}" cy="{ny}" r="2.6" fill="#3a3430" stroke="#111" stroke-width="0.8"/>'
                       f'<circle cx="{nx - 0.8}" cy="{ny - 0.8}" r="0.9" fill="#cfc6bb"/>')
    if tone:
        out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{"#fff" if tone > 0 else "#000"}" opacity="{abs(tone):.2f}"/>')
    out.append("</g>")
    return "".join(out)


def wood_sign(w, h, seed=1, planks=None, margin=0, base=None):
    """A sign made of stacked planks filling a w by h area."""
    planks = planks or max(1, round(h / 28))
    ph = (h - 2 * margin) / planks
    out = []
    r = rng(seed)
    for i in range(planks):
        b = base or r.choice(["#8a5a2b", "#936232", "#7f5226", "#8d5c2e"])
        out.append(wood_plank(margin, margin + i * ph, w - 2 * margin, ph, seed=seed * 10 + i, base=b,
                              nails=(i == 0 or i == planks - 1)))
    return "".join(out)


def torn_edge_path(x, y, w, h, seed=1, jag=5.0, step=14.0):
    r = rng(seed)
    pts = []

    def run(x0, y0, x1, y1, nx, ny):
        length = math.hypot(x1 - x0, y1 - y0)
        n = max(2, int(length / step))
        for i in range(n):
            t = i / n
            d = r.uniform(0, jag)
            pts.append((x0 + (x1 - x0) * t + nx * d, y0 + (y1 - y0) * t + ny * d))

    run(x, y, x + w, y, 0, 1)
    run(x + w, y, x + w, y + h, -1, 0)
    run(x + w, y + h, x, y + h, 0, -1)
    run(x, y + h, x, y, 1, 0)
    return "M" + " L".join(f"{a:.1f},{b:.1f}" for a, b in pts) + " Z"


def parchment(x, y, w, h, seed=1, burn=True):
    d = torn_edge_path(x, y, w, h, seed)
    cid = f"pc{seed}_{int(w)}_{int(h)}"
    out = [f'<defs><radialGradient id="{cid}" cx="0.5" cy="0.45" r="0.75">'
           f'<stop offset="0" stop-color="#f6e6bf"/><stop offset="0.7" stop-color="{PAL["paper"]}"/>'
           f'<stop offset="1" stop-color="{PAL["paper_d"]}"/></radialGradient>'
           f'<clipPath id="clip{cid}"><path d="{d}"/></clipPath></defs>']
    out.append(f'<path d="{d}" fill="url(#{cid})"/>')
    out.append(f'<g clip-path="url(#clip{cid})"><rect x="{x}" y="{y}" width="{w}" height="{h}" fill="#000" filter="url(#paperNoise)" opacity="0.8"/>')
    if burn:
        out.append(f'<path d="{d}" fill="none" stroke="#7a4a18" stroke-width="10" opacity="0.35" filter="url(#soft6)"/>')
    out.append("</g>")
    out.append(f'<path d="{d}" fill="none" stroke="#6d4416" stroke-width="1.6" opacity="0.8"/>')
    return "".join(out)


def star(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        rr = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return " ".join(pts)


def sheriff_star(cx, cy, r, fill="url(#brass)", stroke=None):
    stroke = stroke or PAL["brass_d"]
    out = [f'<polygon points="{star(cx, cy, r, r * 0.5, 6)}" fill="{fill}" stroke="{stroke}" stroke-width="{max(1, r / 18):.1f}" stroke-linejoin="round"/>']
    for i in range(6):
        a = math.radians(-90 + i * 60)
        out.append(f'<circle cx="{cx + r * math.cos(a):.1f}" cy="{cy + r * math.sin(a):.1f}" r="{r * 0.1:.1f}" fill="{fill}" stroke="{stroke}" stroke-width="{max(0.6, r / 30):.1f}"/>')
    out.append(f'<circle cx="{cx}" cy="{cy}" r="{r * 0.3:.1f}" fill="none" stroke="{stroke}" stroke-width="{max(0.8, r / 25):.1f}"/>')
    return "".join(out)


def bullet_shape(cx, cy, w, h, angle=0):
    """A cartridge pointing up, centred at (cx, cy)."""
    x = -w / 2
    y = -h / 2
    case_h = h * 0.58
    tip = (f'<path d="M{x},{y + h - case_h} C{x},{y + h * 0.15} {-w * 0.15},{y} 0,{y} '
           f'C{w * 0.15},{y} {-x},{y + h * 0.15} {-x},{y + h - case_h} Z" fill="#b86a3a" stroke="#3a1a08" stroke-width="{max(0.8, w / 12):.1f}"/>'
           f'<path d="M{x * 0.5},{y + h * 0.3} C{x * 0.5},{y + h * 0.12} {-w * 0.05},{y + h * 0.06} 0,{y + h * 0.06}" fill="none" stroke="#f0b890" stroke-width="{max(0.6, w / 10):.1f}" opacity="0.8"/>')
    case = (f'<rect x="{x}" y="{y + h - case_h}" width="{w}" height="{case_h}" fill="url(#brass)" stroke="#3a2a08" stroke-width="{max(0.8, w / 12):.1f}"/>'
            f'<rect x="{x - w * 0.08}" y="{y + h - h * 0.08}" width="{w * 1.16}" height="{h * 0.08}" fill="{PAL["brass_d"]}" stroke="#3a2a08" stroke-width="{max(0.6, w / 14):.1f}"/>'
            f'<rect x="{x + w * 0.18}" y="{y + h - case_h + 2}" width="{w * 0.18}" height="{case_h - h * 0.12}" fill="#fff6c0" opacity="0.55"/>')
    return f'<g transform="translate({cx},{cy}) rotate({angle})">{tip}{case}</g>'


def soft_shadow_ellipse(cx, cy, rx, ry, op=0.35):
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#000" opacity="{op}" filter="url(#soft6)"/>'


SUIT_PATHS = {
    "H": '<path d="M50,90 C22,68 4,50 4,31 C4,15 16,5 29,5 C39,5 46,11 50,20 C54,11 61,5 71,5 C84,5 96,15 96,31 C96,50 78,68 50,90 Z"/>',
    "D": '<path d="M50,2 C60,20 74,36 90,50 C74,64 60,80 50,98 C40,80 26,64 10,50 C26,36 40,20 50,2 Z"/>',
    "S": ('<path d="M50,4 C38,24 8,38 8,60 C8,74 18,82 30,82 C38,82 44,78 47,72 C46,82 42,90 35,96 L65,96 '
          'C58,90 54,82 53,72 C56,78 62,82 70,82 C82,82 92,74 92,60 C92,38 62,24 50,4 Z"/>'),
    "C": ('<circle cx="50" cy="28" r="19"/><circle cx="27" cy="58" r="19"/><circle cx="73" cy="58" r="19"/>'
          '<circle cx="50" cy="52" r="12"/><path d="M46,56 C45,76 42,88 35,96 L65,96 C58,88 55,76 54,56 Z"/>'),
}
SUIT_COLOUR = {"H": "#b3201a", "D": "#b3201a", "S": "#1c1410", "C": "#1c1410"}


def suit(s, cx, cy, size, fill=None, rot=0, stroke=None):
    k = size / 100.0
    st = f' stroke="{stroke}" stroke-width="{3 / k * 0.3:.1f}"' if stroke else ""
    return (f'<g transform="translate({cx:.2f},{cy:.2f}) rotate({rot}) scale({k:.4f}) translate(-50,-50)" '
            f'fill="{fill or SUIT_COLOUR[s]}"{st}>{SUIT_PATHS[s]}</g>')
