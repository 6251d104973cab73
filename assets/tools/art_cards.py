"""Playing cards: the 52 faces (one 13 x 4 grid), the back, the glow, the
special cards with their emblems and the large intro cards."""

import math

from svgkit import PAL, SUIT_COLOUR, bullet_shape, sheriff_star, star, suit, svg, text

RANKS = ["A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"]
SUITS = ["C", "S", "H", "D"]  # frame = value + 0 / 13 / 26 / 39

# Pip positions on a 90 x 124 card, as fractions of the pip field.
PIPS = {
    2: [(0.5, 0), (0.5, 1)],
    3: [(0.5, 0), (0.5, 0.5), (0.5, 1)],
    4: [(0, 0), (1, 0), (0, 1), (1, 1)],
    5: [(0, 0), (1, 0), (0.5, 0.5), (0, 1), (1, 1)],
    6: [(0, 0), (1, 0), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    7: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0, 1), (1, 1)],
    8: [(0, 0), (1, 0), (0.5, 0.25), (0, 0.5), (1, 0.5), (0.5, 0.75), (0, 1), (1, 1)],
    9: [(0, 0), (1, 0), (0, 1 / 3), (1, 1 / 3), (0.5, 0.5), (0, 2 / 3), (1, 2 / 3), (0, 1), (1, 1)],
    10: [(0, 0), (1, 0), (0.5, 1 / 6), (0, 1 / 3), (1, 1 / 3), (0, 2 / 3), (1, 2 / 3), (0.5, 5 / 6), (0, 1), (1, 1)],
}


def card_base(x, y, w, h, fill=None, border=None):
    fill = fill or "url(#cardFace)"
    border = border or "#3a2a1a"
    return (f'<rect x="{x + 0.75}" y="{y + 0.75}" width="{w - 1.5}" height="{h - 1.5}" rx="{w * 0.08:.1f}" fill="{fill}" stroke="{border}" stroke-width="1.5"/>')


CARD_DEFS = """
<linearGradient id="cardFace" x1="0" y1="0" x2="1" y2="1">
 <stop offset="0" stop-color="#fffdf4"/><stop offset="1" stop-color="#f4e8cc"/></linearGradient>
"""


def _face_features(cx, cy, w, h, lady=False):
    """Eyes, brows, nose and mouth of a court figure's head centred at (cx, cy)."""
    ink = PAL["ink"]
    ex, ey = w * 0.075, cy - h * 0.015
    out = []
    for sx in (-1, 1):
        out.append(f'<ellipse cx="{cx + sx * ex:.2f}" cy="{ey:.2f}" rx="{w * 0.028:.2f}" ry="{h * 0.012:.2f}" fill="{ink}"/>')
        out.append(f'<path d="M{cx + sx * ex - w * 0.04:.2f},{ey - h * 0.02:.2f} Q{cx + sx * ex:.2f},{ey - h * 0.032:.2f} '
                   f'{cx + sx * ex + w * 0.04:.2f},{ey - h * 0.02:.2f}" fill="none" stroke="{ink}" stroke-width="{0.5 if lady else 0.8}"/>')
    out.append(f'<path d="M{cx:.2f},{ey + h * 0.005:.2f} L{cx - w * 0.02:.2f},{cy + h * 0.03:.2f} L{cx + w * 0.01:.2f},{cy + h * 0.03:.2f}" '
               f'fill="none" stroke="#9a6a4a" stroke-width="0.7" stroke-linejoin="round"/>')
    mouth = "#b8383a" if lady else "#8a4a3a"
    out.append(f'<path d="M{cx - w * 0.05:.2f},{cy + h * 0.06:.2f} Q{cx:.2f},{cy + h * 0.08:.2f} {cx + w * 0.05:.2f},{cy + h * 0.06:.2f}" '
               f'fill="none" stroke="{mouth}" stroke-width="{1.1 if lady else 0.8}" stroke-linecap="round"/>')
    if lady:
        for sx in (-1, 1):
            out.append(f'<circle cx="{cx + sx * w * 0.11:.2f}" cy="{cy + h * 0.035:.2f}" r="{w * 0.03:.2f}" fill="#e88a7a" opacity="0.6"/>')
    return "".join(out)


def figure(x, y, w, h, rank, s):
    """A western court figure in a frame: K sheriff, Q saloon lady, J cowhand. Every figure has a face and a
    costume with the suit on it; nothing is drawn across the frame."""
    col = SUIT_COLOUR[s]
    accent = "#c8382a" if s in "HD" else "#2a4a7a"
    dark = "#7a1c14" if s in "HD" else "#1a2a4a"
    ink = PAL["ink"]
    cid = f"fig{rank}{s}{int(x)}{int(y)}"
    out = [f'<defs><clipPath id="{cid}"><rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3"/></clipPath></defs>',
           f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="#f3dfae"/>', f'<g clip-path="url(#{cid})">']
    cx = x + w / 2
    top = y + 4
    hy = top + h * 0.38  # head centre
    hrx, hry = w * 0.19, h * 0.125
    skin = "#eec29a"
    # body: a coat or dress over the shoulders
    out.append(f'<path d="M{x - 2},{y + h + 2} L{x + 2},{top + h * 0.66} Q{x + 4},{top + h * 0.52} {cx},{top + h * 0.5} '
               f'Q{x + w - 4},{top + h * 0.52} {x + w - 2},{top + h * 0.66} L{x + w + 2},{y + h + 2} Z" fill="{accent}" stroke="{ink}" stroke-width="1"/>')
    # neck
    out.append(f'<rect x="{cx - w * 0.07}" y="{hy + hry - 3}" width="{w * 0.14}" height="{h * 0.06}" fill="{skin}" stroke="{ink}" stroke-width="0.6"/>')
    if rank == "K":
        # white shirt and bolo tie under the coat, lapels, star and suit badge, wide hat and moustache
        out.append(f'<path d="M{cx - w * 0.13},{top + h * 0.51} L{cx},{top + h * 0.78} L{cx + w * 0.13},{top + h * 0.51} Z" fill="#f8f0dc" stroke="{ink}" stroke-width="0.8"/>')
        out.append(f'<path d="M{cx},{top + h * 0.54} V{top + h * 0.7}" stroke="{ink}" stroke-width="0.9"/>'
                   f'<circle cx="{cx}" cy="{top + h * 0.57}" r="{w * 0.035}" fill="{PAL["brass"]}" stroke="{ink}" stroke-width="0.5"/>')
        out.append(f'<path d="M{cx - w * 0.13},{top + h * 0.51} L{cx - w * 0.02},{top + h * 0.8} L{cx - w * 0.2},{top + h * 0.62} Z '
                   f'M{cx + w * 0.13},{top + h * 0.51} L{cx + w * 0.02},{top + h * 0.8} L{cx + w * 0.2},{top + h * 0.62} Z" fill="{dark}" stroke="{ink}" stroke-width="0.7"/>')
        out.append(f'<rect x="{x}" y="{top + h * 0.84}" width="{w}" height="{h * 0.05}" fill="#3a2412" stroke="{ink}" stroke-width="0.6"/>'
                   f'<rect x="{cx - w * 0.07}" y="{top + h * 0.835}" width="{w * 0.14}" height="{h * 0.06}" fill="{PAL["brass"]}" stroke="{ink}" stroke-width="0.6"/>')
        out.append(f'<ellipse cx="{cx}" cy="{hy}" rx="{hrx}" ry="{hry}" fill="{skin}" stroke="{ink}" stroke-width="1"/>')
        out.append(_face_features(cx, hy, w, h))
        out.append(f'<path d="M{cx - w * 0.4},{top + h * 0.27} Q{cx},{top + h * 0.32} {cx + w * 0.4},{top + h * 0.27} Q{cx + w * 0.3},{top + h * 0.22} {cx + w * 0.2},{top + h * 0.22} '
                   f'L{cx + w * 0.16},{top + 2} Q{cx},{top + h * 0.06} {cx - w * 0.16},{top + 2} L{cx - w * 0.2},{top + h * 0.22} Q{cx - w * 0.3},{top + h * 0.22} {cx - w * 0.4},{top + h * 0.27} Z" fill="#3a2412" stroke="{ink}" stroke-width="1"/>')
        out.append(f'<rect x="{cx - w * 0.2}" y="{top + h * 0.18}" width="{w * 0.4}" height="{h * 0.035}" fill="{dark}"/>')
        out.append(f'<path d="M{cx - w * 0.13},{hy + h * 0.055} Q{cx},{hy + h * 0.015} {cx + w * 0.13},{hy + h * 0.055} Q{cx},{hy + h * 0.035} {cx - w * 0.13},{hy + h * 0.055} Z" fill="#5a3412" stroke="#2a1404" stroke-width="1"/>')
        out.append(sheriff_star(cx - w * 0.27, top + h * 0.7, w * 0.1))
        out.append(f'<circle cx="{cx + w * 0.27}" cy="{top + h * 0.7}" r="{w * 0.14}" fill="#fbf4e4" stroke="{ink}" stroke-width="0.6"/>')
        out.append(suit(s, cx + w * 0.27, top + h * 0.7, w * 0.19))
    elif rank == "Q":
        # long hair, lace neckline, necklace, earrings, a small hat with a feather, the suit as a brooch
        out.append(f'<path d="M{cx - w * 0.3},{top + h * 0.6} Q{cx - w * 0.34},{top + h * 0.2} {cx},{top + h * 0.2} Q{cx + w * 0.34},{top + h * 0.2} {cx + w * 0.3},{top + h * 0.6} '
                   f'Q{cx + w * 0.18},{top + h * 0.52} {cx + w * 0.16},{top + h * 0.4} L{cx - w * 0.16},{top + h * 0.4} Q{cx - w * 0.18},{top + h * 0.52} {cx - w * 0.3},{top + h * 0.6} Z" fill="#7a3a12" stroke="{ink}" stroke-width="1"/>')
        out.append(f'<path d="M{cx - w * 0.22},{top + h * 0.55} Q{cx},{top + h * 0.68} {cx + w * 0.22},{top + h * 0.55} L{cx + w * 0.2},{top + h * 0.6} Q{cx},{top + h * 0.73} {cx - w * 0.2},{top + h * 0.6} Z" fill="#fbf4e4" stroke="{ink}" stroke-width="0.6"/>')
        out.append(f'<path d="M{cx - w * 0.2},{top + h * 0.6} Q{cx},{top + h * 0.73} {cx + w * 0.2},{top + h * 0.6}" fill="none" stroke="#fbf4e4" stroke-width="2" stroke-dasharray="1.6 1.2"/>')
        out.append(f'<path d="M{cx - w * 0.2},{top + h * 0.72} Q{cx},{top + h * 0.8} {cx + w * 0.2},{top + h * 0.72} L{cx + w * 0.24},{y + h + 2} L{cx - w * 0.24},{y + h + 2} Z" fill="{dark}" stroke="{ink}" stroke-width="0.7"/>')
        out.append(f'<ellipse cx="{cx}" cy="{hy}" rx="{hrx * 0.95}" ry="{hry}" fill="{skin}" stroke="{ink}" stroke-width="1"/>')
        out.append(_face_features(cx, hy, w, h, lady=True))
        out.append(f'<path d="M{cx - w * 0.2},{hy - hry * 0.2} Q{cx - w * 0.18},{top + h * 0.2} {cx},{top + h * 0.22} Q{cx + w * 0.18},{top + h * 0.2} {cx + w * 0.2},{hy - hry * 0.2} '
                   f'Q{cx + w * 0.1},{top + h * 0.27} {cx},{top + h * 0.28} Q{cx - w * 0.1},{top + h * 0.27} {cx - w * 0.2},{hy - hry * 0.2} Z" fill="#7a3a12" stroke="{ink}" stroke-width="0.8"/>')
        for sx in (-1, 1):
            out.append(f'<circle cx="{cx + sx * hrx * 0.98}" cy="{hy + hry * 0.35}" r="{w * 0.035}" fill="{PAL["brass_l"]}" stroke="{ink}" stroke-width="0.4"/>')
        out.append(f'<path d="M{cx - w * 0.14},{top + h * 0.58} Q{cx},{top + h * 0.66} {cx + w * 0.14},{top + h * 0.58}" fill="none" stroke="{PAL["brass"]}" stroke-width="2" stroke-dasharray="1.5 1.5"/>')
        out.append(f'<ellipse cx="{cx}" cy="{top + h * 0.19}" rx="{w * 0.24}" ry="{h * 0.04}" fill="{dark}" stroke="{ink}" stroke-width="0.8"/>'
                   f'<rect x="{cx - w * 0.13}" y="{top + h * 0.1}" width="{w * 0.26}" height="{h * 0.09}" rx="2" fill="{accent}" stroke="{ink}" stroke-width="0.8"/>')
        out.append(f'<path d="M{cx + w * 0.08},{top + h * 0.12} Q{cx + w * 0.3},{top + h * 0.02} {cx + w * 0.36},{top + 2} Q{cx + w * 0.26},{top + h * 0.1} {cx + w * 0.1},{top + h * 0.15} Z" fill="#f8f0dc" stroke="{ink}" stroke-width="0.7"/>')
        out.append(f'<ellipse cx="{cx}" cy="{top + h * 0.78}" rx="{w * 0.15}" ry="{w * 0.15}" fill="#fbf4e4" stroke="{PAL["brass"]}" stroke-width="1.2"/>')
        out.append(suit(s, cx, top + h * 0.78, w * 0.2))
    else:
        # cowhand: shirt, open vest with buttons, neckerchief, tall crumpled hat, the suit on the hat band
        out.append(f'<path d="M{cx - w * 0.16},{top + h * 0.52} L{cx - w * 0.1},{y + h + 2} L{cx + w * 0.1},{y + h + 2} L{cx + w * 0.16},{top + h * 0.52} Z" fill="#efe2c0" stroke="{ink}" stroke-width="0.7"/>')
        out.append(f'<path d="M{cx - w * 0.16},{top + h * 0.52} L{cx - w * 0.06},{top + h * 0.9} L{cx - w * 0.1},{y + h + 2} L{x - 2},{y + h + 2} L{x + 2},{top + h * 0.66} Z '
                   f'M{cx + w * 0.16},{top + h * 0.52} L{cx + w * 0.06},{top + h * 0.9} L{cx + w * 0.1},{y + h + 2} L{x + w + 2},{y + h + 2} L{x + w - 2},{top + h * 0.66} Z" fill="#6a4020" stroke="{ink}" stroke-width="0.8"/>')
        for k in range(3):
            out.append(f'<circle cx="{cx - w * 0.09}" cy="{top + h * (0.66 + 0.08 * k)}" r="{w * 0.025}" fill="{PAL["brass"]}"/>')
        out.append(f'<ellipse cx="{cx}" cy="{hy}" rx="{hrx}" ry="{hry}" fill="{skin}" stroke="{ink}" stroke-width="1"/>')
        out.append(_face_features(cx, hy, w, h))
        out.append(f'<path d="M{cx - w * 0.18},{top + h * 0.52} L{cx},{top + h * 0.66} L{cx + w * 0.18},{top + h * 0.52} Z" fill="{accent}" stroke="{ink}" stroke-width="0.8"/>')
        out.append(f'<path d="M{cx - w * 0.36},{top + h * 0.28} Q{cx},{top + h * 0.34} {cx + w * 0.36},{top + h * 0.28} L{cx + w * 0.2},{top + h * 0.24} L{cx + w * 0.14},{top + 3} '
                   f'Q{cx},{top + h * 0.09} {cx - w * 0.14},{top + 3} L{cx - w * 0.2},{top + h * 0.24} Z" fill="#a07040" stroke="{ink}" stroke-width="1"/>')
        out.append(f'<path d="M{cx - w * 0.19},{top + h * 0.2} L{cx + w * 0.19},{top + h * 0.2} L{cx + w * 0.2},{top + h * 0.245} L{cx - w * 0.2},{top + h * 0.245} Z" fill="{dark}"/>')
        out.append(suit(s, cx, top + h * 0.14, w * 0.16))
    out.append("</g>")
    out.append(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="3" fill="none" stroke="{col}" stroke-width="1.4"/>')
    return "".join(out)


def face(rank_i, s, x=0.0, y=0.0, w=90.0, h=124.0):
    rank = RANKS[rank_i]
    col = SUIT_COLOUR[s]
    k = w / 90.0
    out = [card_base(x, y, w, h)]
    # corner indices
    fs = 21 * k if rank != "10" else 18 * k
    idx = (text(rank, x + 12.5 * k, y + 21 * k, fs, "rye", "middle", fill=col, fit=19 * k)
           + suit(s, x + 12.5 * k, y + 33 * k, 13 * k))
    out.append(idx)
    out.append(f'<g transform="rotate(180 {x + w / 2} {y + h / 2})">{idx}</g>')
    # The pip field keeps clear of the corner indices: columns 27 pixels apart, rows from 14 to 110.
    fx0, fy0, fw, fh = x + 31.5 * k, y + 14 * k, 27 * k, 96 * k
    if rank == "A":
        if s == "S":
            out.append(f'<circle cx="{x + w / 2}" cy="{y + h / 2}" r="{27 * k}" fill="none" stroke="{PAL["brass"]}" stroke-width="{2.5 * k}"/>')
            out.append(suit(s, x + w / 2, y + h / 2, 40 * k))
            out.append(f'<polygon points="{star(x + w / 2, y + h / 2 + 2 * k, 7 * k, 3 * k, 5)}" fill="{PAL["brass_l"]}"/>')
        else:
            out.append(suit(s, x + w / 2, y + h / 2, 38 * k))
    elif rank in ("J", "Q", "K"):
        out.append(figure(x + 24 * k, y + 12 * k, 42 * k, 100 * k, rank, s))
    else:
        n = int(rank)
        ps = (15 if n <= 6 else 14 if n <= 8 else 13) * k
        for (px, py) in PIPS[n]:
            cx = fx0 + px * fw
            cy = fy0 + ps / 2 + py * (fh - ps)
            out.append(suit(s, cx, cy, ps, rot=180 if py > 0.55 else 0))
    return "".join(out)


def faces(arg, w, h):
    body = []
    for si, s in enumerate(SUITS):
        for r in range(13):
            body.append(face(r, s, 90 * r, 124 * si))
    return svg(w, h, "".join(body), CARD_DEFS)


def back_pattern(x, y, w, h):
    k = w / 90.0
    out = [card_base(x, y, w, h, fill="#f4e8cc")]
    ix, iy, iw, ih = x + 5 * k, y + 5 * k, w - 10 * k, h - 10 * k
    out.append(f'<rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" rx="{4 * k}" fill="#7a2418"/>')
    # diamond lattice of thin brass lines
    step = 9 * k
    lines = []
    i = -ih
    while i < iw + ih:
        lines.append(f'<line x1="{ix + i}" y1="{iy}" x2="{ix + i + ih}" y2="{iy + ih}"/>')
        lines.append(f'<line x1="{ix + i}" y1="{iy + ih}" x2="{ix + i + ih}" y2="{iy}"/>')
        i += step
    cid = f"backclip{int(w)}"
    out.append(f'<clipPath id="{cid}"><rect x="{ix}" y="{iy}" width="{iw}" height="{ih}" rx="{4 * k}"/></clipPath>')
    out.append(f'<g clip-path="url(#{cid})" stroke="#d09a4a" stroke-width="{0.9 * k}" opacity="0.75">{"".join(lines)}</g>')
    out.append(f'<rect x="{ix + 3 * k}" y="{iy + 3 * k}" width="{iw - 6 * k}" height="{ih - 6 * k}" rx="{3 * k}" fill="none" stroke="{PAL["brass_l"]}" stroke-width="{1.4 * k}"/>')
    out.append(f'<ellipse cx="{x + w / 2}" cy="{y + h / 2}" rx="{22 * k}" ry="{26 * k}" fill="#5a160e" stroke="{PAL["brass_l"]}" stroke-width="{1.5 * k}"/>')
    out.append(sheriff_star(x + w / 2, y + h / 2, 17 * k))
    return "".join(out)


def back(arg, w, h):
    return svg(w, h, back_pattern(0, 0, w, h))


def glow(arg, w, h):
    body = (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="10" fill="none" stroke="#fff" stroke-width="10" filter="url(#soft6)"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="9" fill="#fff" opacity="0.22"/>')
    return svg(w, h, body)


def emblem(kind, cx, cy, k=1.0):
    """The picture in the middle of a special card."""
    if kind == "cash":
        return (f'<path d="M{cx - 20 * k},{cy + 22 * k} Q{cx - 26 * k},{cy - 4 * k} {cx - 8 * k},{cy - 14 * k} L{cx - 12 * k},{cy - 24 * k} '
                f'L{cx + 12 * k},{cy - 24 * k} L{cx + 8 * k},{cy - 14 * k} Q{cx + 26 * k},{cy - 4 * k} {cx + 20 * k},{cy + 22 * k} Z" '
                f'fill="#b89460" stroke="{PAL["ink"]}" stroke-width="{1.6 * k}"/>'
                f'<path d="M{cx - 10 * k},{cy - 16 * k} L{cx + 10 * k},{cy - 16 * k}" stroke="#6a3a10" stroke-width="{3 * k}"/>'
                + text("$", cx, cy + 14 * k, 26 * k, "rye", fill="#2a5a12", stroke="#0c2004", sw=0.8 * k))
    if kind == "target":
        out = ""
        for i, c in enumerate(["#f4ead0", "#b3201a", "#f4ead0", "#b3201a", "#f0c040"]):
            out += f'<circle cx="{cx}" cy="{cy}" r="{(24 - i * 5) * k}" fill="{c}" stroke="{PAL["ink"]}" stroke-width="{1 * k}"/>'
        out += (f'<line x1="{cx + 30 * k}" y1="{cy - 22 * k}" x2="{cx + 2 * k}" y2="{cy - 1 * k}" stroke="#6a4020" stroke-width="{2.5 * k}"/>'
                f'<path d="M{cx + 30 * k},{cy - 22 * k} l6,-6 m-6,6 l8,0 m-8,0 l0,-8" stroke="#c03020" stroke-width="{2 * k}" fill="none"/>')
        return out
    if kind == "duck":
        return duck_shape(cx, cy, 0.55 * k)
    if kind == "can":
        return (f'<rect x="{cx - 12 * k}" y="{cy - 20 * k}" width="{24 * k}" height="{40 * k}" rx="{3 * k}" fill="url(#tin)" stroke="{PAL["ink"]}" stroke-width="{1.4 * k}"/>'
                f'<rect x="{cx - 12 * k}" y="{cy - 8 * k}" width="{24 * k}" height="{16 * k}" fill="#b3201a"/>'
                + text("BEANS", cx, cy + 4 * k, 7 * k, "rye", fill="#fff4d0")
                + f'<ellipse cx="{cx}" cy="{cy - 20 * k}" rx="{12 * k}" ry="{3 * k}" fill="#d8d8d0" stroke="{PAL["ink"]}" stroke-width="{1 * k}"/>')
    if kind == "shootout":
        # two crossed revolvers
        def gun(rot):
            return (f'<g transform="translate({cx},{cy}) rotate({rot})">'
                    f'<rect x="{-4 * k}" y="{-30 * k}" width="{7 * k}" height="{30 * k}" rx="{1.5 * k}" fill="#6a6a70" stroke="{PAL["ink"]}" stroke-width="{1 * k}"/>'
                    f'<rect x="{-7 * k}" y="{-2 * k}" width="{13 * k}" height="{11 * k}" rx="{3 * k}" fill="#5a5a60" stroke="{PAL["ink"]}" stroke-width="{1 * k}"/>'
                    f'<path d="M{-5 * k},{8 * k} L{-9 * k},{26 * k} L{3 * k},{26 * k} L{5 * k},{8 * k} Z" fill="#6b3a1e" stroke="{PAL["ink"]}" stroke-width="{1 * k}"/></g>')
        return gun(-30) + gun(30)
    if kind == "bandit":
        return (f'<rect x="{cx - 22 * k}" y="{cy - 28 * k}" width="{44 * k}" height="{56 * k}" fill="#e8d09a" stroke="{PAL["ink"]}" stroke-width="{1.4 * k}"/>'
                + text("WANTED", cx, cy - 16 * k, 10.5 * k, "rye", fill="#2b1709")
                + f'<circle cx="{cx}" cy="{cy + 4 * k}" r="{11 * k}" fill="#c89868" stroke="{PAL["ink"]}" stroke-width="{1 * k}"/>'
                f'<rect x="{cx - 11 * k}" y="{cy + 1 * k}" width="{22 * k}" height="{5 * k}" fill="#1a1a1a"/>'
                f'<path d="M{cx - 16 * k},{cy - 6 * k} Q{cx},{cy - 12 * k} {cx + 16 * k},{cy - 6 * k} L{cx + 8 * k},{cy - 7 * k} L{cx},{cy - 14 * k} L{cx - 8 * k},{cy - 7 * k} Z" fill="#2a1a10"/>'
                + text("$500", cx, cy + 24 * k, 9 * k, "rye", fill="#7a1810"))
    if kind == "bullet":
        return bullet_shape(cx, cy, 14 * k, 50 * k, 0)
    raise KeyError(kind)


def duck_shape(cx, cy, k, flip=False):
    t = f'translate({cx},{cy}) scale({-k if flip else k},{k})'
    return (f'<g transform="{t}">'
            f'<path d="M-40,5 Q-42,-22 -8,-18 Q6,-16 14,-6 Q22,-30 40,-22 Q48,-18 46,-10 L60,-6 L46,-2 Q40,4 28,4 '
            f'Q40,30 0,32 Q-36,32 -40,5 Z" fill="#f0c030" stroke="{PAL["ink"]}" stroke-width="3"/>'
            f'<path d="M-20,2 Q0,-6 14,8 Q0,20 -20,2 Z" fill="#d8a020" stroke="{PAL["ink"]}" stroke-width="2"/>'
            f'<path d="M46,-10 L62,-6 L46,-1 Z" fill="#e06020" stroke="{PAL["ink"]}" stroke-width="2"/>'
            f'<circle cx="34" cy="-14" r="3.5" fill="{PAL["ink"]}"/><circle cx="35" cy="-15" r="1.2" fill="#fff"/>'
            f'</g>')


SPECIAL = {
    "cash": ("#2f5a1e", "Cash"),
    "target": ("#7a1c14", "Target"),
    "duck": ("#1e4a6a", "Ducks"),
    "can": ("#5a5a62", "Tin Cans"),
    "shootout": ("#3a2a1a", "Shoot Out"),
    "bandit": ("#5a2a0e", "Bandit"),
    "bullet": ("#6a4a10", ""),
}


def special(arg, w, h):
    frame, label = SPECIAL[arg]
    k = w / 90.0
    out = [card_base(0, 0, w, h, fill="url(#cardFace)")]
    out.append(f'<rect x="{5 * k}" y="{5 * k}" width="{w - 10 * k}" height="{h - 10 * k}" rx="{5 * k}" fill="{frame}"/>')
    out.append(f'<rect x="{9 * k}" y="{9 * k}" width="{w - 18 * k}" height="{h - 18 * k}" rx="{4 * k}" fill="url(#cardFace)" stroke="{PAL["brass"]}" stroke-width="{1.6 * k}"/>')
    defs = CARD_DEFS + ('<linearGradient id="tin" x1="0" x2="1"><stop offset="0" stop-color="#8a8a88"/>'
                        '<stop offset="0.4" stop-color="#f0f0ea"/><stop offset="1" stop-color="#6a6a68"/></linearGradient>')
    if arg == "bullet":
        # room for the printed number on the left: the game prints it 35 pixels left of the centre and 20
        # above, where its glyph covers about x 9 to 18 and y 49 to 67; a tag round it, over the frame and
        # inside the card's white edge; the cartridge stands on the right
        out.append(f'<rect x="{5.5 * k}" y="{44 * k}" width="{17 * k}" height="{27 * k}" rx="{4 * k}" fill="#5a3a10" stroke="{PAL["brass"]}" stroke-width="{1.4 * k}"/>')
        out.append(emblem("bullet", 58 * k, 62 * k, k))
        out.append(sheriff_star(w / 2, 104 * k, 8 * k))
        out.append(sheriff_star(w / 2, 20 * k, 8 * k))
    else:
        # corner stars
        for (sx, sy) in ((16, 16), (74, 16), (16, 108), (74, 108)):
            out.append(f'<polygon points="{star(sx * k, sy * k, 5 * k, 2.2 * k, 5)}" fill="{PAL["brass"]}" stroke="{PAL["brass_d"]}" stroke-width="{0.6 * k}"/>')
        out.append(emblem(arg, w / 2, 56 * k, k))
        out.append(f'<rect x="{11 * k}" y="{90 * k}" width="{w - 22 * k}" height="{16 * k}" fill="{frame}"/>')
        out.append(text(label, w / 2, 102.5 * k, 11.5 * k, "rye", fill=PAL["cream"], fit=w - 28 * k))
    return svg(w, h, "".join(out), defs)


def big(arg, w, h):
    rank_s, _, s = arg.partition(":")
    return svg(w, h, face(int(rank_s), s, 0, 0, w, h), CARD_DEFS)


def cards(arg, w, h):
    kind, _, rest = arg.partition(":")
    return {"faces": faces, "back": back, "glow": glow, "special": special, "big": big}[kind](rest, w, h)


RECIPES = {"cards": cards}
