"""Mini-game, HUD, store and intro pictures: targets, props, figures."""

import math

from art_cards import duck_shape
from svgkit import PAL, bullet_shape, fancy_text, parchment, rng, sheriff_star, star, svg, text, wood_plank

SKIN = ["#e8b888", "#c8905a", "#a86a3a", "#f0c8a0", "#8a5a32", "#d8a070"]


# ------------------------------------------------------------------ people

def cowboy(cx, top, s, hat="#4a2e16", shirt="#8a2a1a", vest="#3a2a1a", skin="#e8b888", beard=False, face="plain",
           body_h=1.0, pose="stand", gun=False, mask=False, badge=False, bottle=False):
    """A stylised figure seen from the front, about 380*s pixels tall."""
    k = s
    o = []
    head_y = top + 70 * k
    # legs and boots
    if body_h > 0.5:
        o.append(f'<path d="M{cx - 34 * k},{top + 210 * k} L{cx - 30 * k},{top + 350 * k} L{cx - 6 * k},{top + 350 * k} L{cx},{top + 250 * k} '
                 f'L{cx + 6 * k},{top + 350 * k} L{cx + 30 * k},{top + 350 * k} L{cx + 34 * k},{top + 210 * k} Z" fill="#3a4a6a" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
        for sx in (-1, 1):
            o.append(f'<path d="M{cx + sx * 30 * k},{top + 340 * k} L{cx + sx * 44 * k},{top + 378 * k} L{cx + sx * 4 * k},{top + 378 * k} L{cx + sx * 6 * k},{top + 340 * k} Z" fill="#4a2a12" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
        # belt
        o.append(f'<rect x="{cx - 36 * k}" y="{top + 200 * k}" width="{72 * k}" height="{14 * k}" fill="#2a1a0a" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>'
                 f'<rect x="{cx - 8 * k}" y="{top + 201 * k}" width="{16 * k}" height="{12 * k}" fill="url(#brass)"/>')
        if gun:
            o.append(f'<path d="M{cx + 30 * k},{top + 212 * k} l{14 * k},0 l{4 * k},{40 * k} l{-14 * k},{4 * k} Z" fill="#5a3418" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    # torso
    o.append(f'<path d="M{cx - 60 * k},{top + 130 * k} Q{cx - 64 * k},{top + 110 * k} {cx - 40 * k},{top + 104 * k} L{cx + 40 * k},{top + 104 * k} '
             f'Q{cx + 64 * k},{top + 110 * k} {cx + 60 * k},{top + 130 * k} L{cx + 40 * k},{top + 212 * k} L{cx - 40 * k},{top + 212 * k} Z" fill="{shirt}" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
    o.append(f'<path d="M{cx - 40 * k},{top + 106 * k} L{cx - 12 * k},{top + 200 * k} L{cx - 38 * k},{top + 210 * k} Z M{cx + 40 * k},{top + 106 * k} L{cx + 12 * k},{top + 200 * k} L{cx + 38 * k},{top + 210 * k} Z" fill="{vest}" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    # arms
    if pose == "draw":
        o.append(f'<path d="M{cx + 56 * k},{top + 120 * k} L{cx + 90 * k},{top + 170 * k} L{cx + 120 * k},{top + 150 * k} L{cx + 112 * k},{top + 138 * k} L{cx + 88 * k},{top + 150 * k} L{cx + 66 * k},{top + 116 * k} Z" fill="{shirt}" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
        o.append(f'<rect x="{cx + 110 * k}" y="{top + 134 * k}" width="{40 * k}" height="{8 * k}" fill="#6a6a70" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
        o.append(f'<path d="M{cx - 56 * k},{top + 120 * k} L{cx - 66 * k},{top + 200 * k} L{cx - 52 * k},{top + 202 * k} L{cx - 44 * k},{top + 130 * k} Z" fill="{shirt}" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
    else:
        for sx in (-1, 1):
            o.append(f'<path d="M{cx + sx * 56 * k},{top + 120 * k} L{cx + sx * 70 * k},{top + 200 * k} L{cx + sx * 56 * k},{top + 204 * k} L{cx + sx * 44 * k},{top + 130 * k} Z" fill="{shirt}" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
            o.append(f'<circle cx="{cx + sx * 64 * k}" cy="{top + 208 * k}" r="{8 * k}" fill="{skin}" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    if bottle:
        o.append(f'<path d="M{cx - 74 * k},{top + 206 * k} v{-30 * k} l{4 * k},{-8 * k} v{-12 * k} h{6 * k} v{12 * k} l{4 * k},{8 * k} v{30 * k} Z" fill="#3a6a2a" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    if badge:
        o.append(sheriff_star(cx - 24 * k, top + 140 * k, 12 * k))
    # neck kerchief
    o.append(f'<path d="M{cx - 18 * k},{top + 100 * k} L{cx},{top + 126 * k} L{cx + 18 * k},{top + 100 * k} Z" fill="#c83a2a" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    # head
    o.append(f'<ellipse cx="{cx}" cy="{head_y}" rx="{28 * k}" ry="{34 * k}" fill="{skin}" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
    eye = 4 * k
    if face == "squint":
        o.append(f'<path d="M{cx - 16 * k},{head_y - 4 * k} h{10 * k} M{cx + 6 * k},{head_y - 4 * k} h{10 * k}" stroke="{PAL["ink"]}" stroke-width="{3 * k}"/>')
    elif face == "drunk":
        o.append(f'<path d="M{cx - 16 * k},{head_y - 2 * k} q{5 * k},{-6 * k} {10 * k},0 M{cx + 6 * k},{head_y - 2 * k} q{5 * k},{-6 * k} {10 * k},0" stroke="{PAL["ink"]}" stroke-width="{2.5 * k}" fill="none"/>')
        o.append(f'<ellipse cx="{cx}" cy="{head_y + 8 * k}" rx="{6 * k}" ry="{5 * k}" fill="#d86050"/>')
    else:
        o.append(f'<circle cx="{cx - 10 * k}" cy="{head_y - 4 * k}" r="{eye}" fill="{PAL["ink"]}"/><circle cx="{cx + 10 * k}" cy="{head_y - 4 * k}" r="{eye}" fill="{PAL["ink"]}"/>')
    if beard:
        o.append(f'<path d="M{cx - 26 * k},{head_y + 4 * k} Q{cx},{head_y + 56 * k} {cx + 26 * k},{head_y + 4 * k} Q{cx},{head_y + 24 * k} {cx - 26 * k},{head_y + 4 * k} Z" fill="#5a3412" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    else:
        o.append(f'<path d="M{cx - 14 * k},{head_y + 12 * k} Q{cx},{head_y + 6 * k} {cx + 14 * k},{head_y + 12 * k} Q{cx},{head_y + 16 * k} {cx - 14 * k},{head_y + 12 * k} Z" fill="#4a2a10"/>')
    if mask:
        o.append(f'<path d="M{cx - 28 * k},{head_y + 2 * k} L{cx + 28 * k},{head_y + 2 * k} L{cx + 22 * k},{head_y + 34 * k} L{cx},{head_y + 42 * k} L{cx - 22 * k},{head_y + 34 * k} Z" fill="#2a2a3a" stroke="{PAL["ink"]}" stroke-width="{1.5 * k}"/>')
    # hat
    o.append(f'<path d="M{cx - 62 * k},{head_y - 22 * k} Q{cx},{head_y - 6 * k} {cx + 62 * k},{head_y - 22 * k} Q{cx + 50 * k},{head_y - 32 * k} {cx + 32 * k},{head_y - 30 * k} '
             f'L{cx + 28 * k},{head_y - 66 * k} Q{cx},{head_y - 56 * k} {cx - 28 * k},{head_y - 66 * k} L{cx - 32 * k},{head_y - 30 * k} Q{cx - 50 * k},{head_y - 32 * k} {cx - 62 * k},{head_y - 22 * k} Z" '
             f'fill="{hat}" stroke="{PAL["ink"]}" stroke-width="{2 * k}"/>')
    o.append(f'<path d="M{cx - 30 * k},{head_y - 34 * k} Q{cx},{head_y - 28 * k} {cx + 30 * k},{head_y - 34 * k}" stroke="#c8a060" stroke-width="{4 * k}" fill="none"/>')
    return "".join(o)


def intro(arg, w, h):
    kind, _, rest = arg.partition(":")
    if kind == "figure":
        s = w / 240 * 0.98
        look = {
            "sheriff": dict(hat="#e8d8b0", shirt="#3a5a8a", vest="#5a3a1a", badge=True, gun=True, pose="stand"),
            "outlaw": dict(hat="#1a1a1a", shirt="#4a1a1a", vest="#1a1a1a", beard=True, face="squint", gun=True, pose="draw"),
            "drunk": dict(hat="#7a6a4a", shirt="#8a7a3a", vest="#5a4a2a", face="drunk", bottle=True, skin="#f0b090"),
        }[rest]
        body = f'<ellipse cx="{w / 2}" cy="{h - 4}" rx="{w * 0.3}" ry="5" fill="#000" opacity="0.35"/>' + cowboy(w / 2, 0, s, **look)
        return svg(w, h, body)
    if kind == "caption":
        return svg(w, h, fancy_text(rest, w / 2, h / 2 + 16, 42, "rye", outline=PAL["ink"], ow=2.6, fit=w - 12))
    if kind == "bird":
        body = []
        # seven cells: a vulture flapping (wing angle goes up and back down)
        angles = [40, 20, 0, -20, -35, -10, 20]
        for i, a in enumerate(angles):
            cx, cy = 112 * i + 56, 58
            wing = (f'<path d="M0,0 Q-20,{-a * 0.6} -50,{-a} Q-30,{-a * 0.4 + 12} -4,10 Z" fill="#2a1e16" stroke="#100a06" stroke-width="1.5"/>'
                    f'<path d="M0,0 Q20,{-a * 0.6} 50,{-a} Q30,{-a * 0.4 + 12} 4,10 Z" fill="#3a2a1e" stroke="#100a06" stroke-width="1.5"/>')
            bodyp = ('<ellipse cx="0" cy="6" rx="10" ry="16" fill="#2a1e16" stroke="#100a06" stroke-width="1.5"/>'
                     '<circle cx="-12" cy="-6" r="6" fill="#c86a5a"/><path d="M-17,-6 l-6,3 l6,1 Z" fill="#e0c090"/>'
                     '<path d="M0,20 l-8,14 l8,-4 l8,4 Z" fill="#2a1e16"/>')
            body.append(f'<g transform="translate({cx},{cy})">{wing}{bodyp}</g>')
        return svg(w, h, "".join(body))
    if kind == "tumbleweed":
        # A ball of twigs 88 pixels across in the middle of the canvas. The canvas is wider than the ball
        # (transparent all round): the intro starts the weed at x -50, and a picture narrower than 100
        # pixels would count as off the screen there and be removed before it rolls into view.
        r = rng(77)
        c = w / 2
        body = [f'<circle cx="{c}" cy="{c}" r="42" fill="#b08a4a" opacity="0.25"/>']
        for _ in range(70):
            a = r.uniform(0, math.pi * 2)
            rr = r.uniform(10, 44)
            x1, y1 = c + rr * math.cos(a), c + rr * math.sin(a)
            a2 = a + r.uniform(1, 2.5)
            x2, y2 = c + r.uniform(10, 44) * math.cos(a2), c + r.uniform(10, 44) * math.sin(a2)
            body.append(f'<path d="M{x1:.1f},{y1:.1f} Q{c},{c} {x2:.1f},{y2:.1f}" fill="none" stroke="{r.choice(["#8a6a3a", "#a07a40", "#6a4a22"])}" stroke-width="{r.uniform(1, 2.5):.1f}"/>')
        return svg(w, h, "".join(body))
    raise KeyError(arg)


# ------------------------------------------------------------------ shooting gallery

def mini(arg, w, h):
    if arg == "moneybag":
        return svg(w, h, f'<path d="M8,52 Q2,24 18,16 L14,6 Q24,10 34,6 L30,16 Q46,24 40,52 Z" fill="#c8a470" stroke="{PAL["ink"]}" stroke-width="2"/>'
                   f'<path d="M15,16 Q24,20 33,16" stroke="#6a3a10" stroke-width="3" fill="none"/>'
                   + text("$", 24, 45, 24, "rye", fill="#2a5a12", stroke="#0c2004", sw=0.8))
    if arg == "watch":
        cx, cy = w / 2 - 5, h / 2 + 26
        return svg(w, h, f'<circle cx="{cx}" cy="{cy - 50}" r="9" fill="none" stroke="url(#brass)" stroke-width="5"/>'
                   f'<rect x="{cx - 7}" y="{cy - 48}" width="14" height="10" rx="2" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1.5"/>'
                   f'<circle cx="{cx + 2}" cy="{cy + 3}" r="44" fill="#000" opacity="0.35"/>'
                   f'<circle cx="{cx}" cy="{cy}" r="44" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="2"/>'
                   f'<circle cx="{cx}" cy="{cy}" r="37" fill="#fff6e0" stroke="{PAL["brass_d"]}" stroke-width="2"/>'
                   + "".join(f'<line x1="{cx + 33 * math.sin(math.radians(a)):.1f}" y1="{cy - 33 * math.cos(math.radians(a)):.1f}" '
                             f'x2="{cx + (27 if a % 30 == 0 else 30) * math.sin(math.radians(a)):.1f}" y2="{cy - (27 if a % 30 == 0 else 30) * math.cos(math.radians(a)):.1f}" '
                             f'stroke="{PAL["ink"]}" stroke-width="{2 if a % 30 == 0 else 1}"/>' for a in range(0, 360, 6))
                   + text("12", cx, cy - 14, 10, "rye", fill=PAL["ink"]) + text("6", cx, cy + 24, 10, "rye", fill=PAL["ink"])
                   + f'<circle cx="{cx}" cy="{cy}" r="3" fill="{PAL["ink"]}"/>')
    if arg == "clockhand":
        return svg(w, h, f'<path d="M{w / 2},2 L{w / 2 + 3},{h / 2} L{w / 2 - 3},{h / 2} Z" fill="#fff" stroke="#000" stroke-width="1"/>'
                   f'<circle cx="{w / 2}" cy="{h / 2}" r="3.5" fill="#fff" stroke="#000" stroke-width="1"/>')
    if arg == "frame":
        return svg(w, h, gallery_frame(w, h))
    raise KeyError(arg)


def gallery_frame(w, h):
    """The booth around the 461 x 320 window at (172, 140); outside the booth stays clear."""
    wx, wy, ww, wh = 172, 140, 461, 320
    bx0, by0, bx1, by1 = 130, 104, 670, 566
    o = []
    hole = f"M{wx},{wy} h{ww} v{wh} h{-ww} Z"
    booth = f"M{bx0},{by0} H{bx1} V{by1} H{bx0} Z"
    o.append(f'<defs><clipPath id="frameclip"><path d="{booth} {hole}" clip-rule="evenodd"/></clipPath></defs>')
    o.append(f'<path d="M{bx0 + 6},{by0 + 10} H{bx1 + 6} V{by1 + 8} H{bx0 + 6} Z" fill="#000" opacity="0.45" filter="url(#soft6)"/>'.replace('fill="#000"', 'fill="#000" clip-path="url(#frameclip)"') if False else "")
    g = ['<g clip-path="url(#frameclip)">']
    y = by0
    i = 0
    while y < by1:
        g.append(wood_plank(bx0, y, bx1 - bx0, 32, seed=900 + i, base=["#7f5226", "#8a5a2b", "#6f4620"][i % 3], rx=1, nails=False))
        y += 32
        i += 1
    g.append("</g>")
    o.append("".join(g))
    # brass-studded inner frame around the window
    o.append(f'<rect x="{wx - 7}" y="{wy - 7}" width="{ww + 14}" height="{wh + 14}" fill="none" stroke="#3a2010" stroke-width="10"/>')
    o.append(f'<rect x="{wx - 4}" y="{wy - 4}" width="{ww + 8}" height="{wh + 8}" fill="none" stroke="url(#brass)" stroke-width="4"/>')
    for k in range(0, ww + 1, 46):
        for yy in (wy - 7, wy + wh + 7):
            o.append(f'<circle cx="{wx + k}" cy="{yy}" r="2.5" fill="{PAL["brass_l"]}"/>')
    # red and cream awning scallops at the top of the booth
    sc = []
    n = 12
    sw = (bx1 - bx0) / n
    for k in range(n):
        col = PAL["red"] if k % 2 == 0 else "#f0e0c0"
        x = bx0 + k * sw
        sc.append(f'<path d="M{x},{by0 - 30} h{sw} v22 q{-sw / 2},16 {-sw},0 Z" fill="{col}" stroke="#3a1a06" stroke-width="1.5"/>')
    o.append("".join(sc))
    # dark cash board hung over the awning, behind the run's score ($000000 from x 361, y 86)
    o.append(f'<rect x="350" y="84" width="86" height="33" rx="4" fill="#000" opacity="0.35" transform="translate(2,3)"/>')
    o.append(f'<rect x="350" y="84" width="86" height="33" rx="4" fill="#24140a" stroke="url(#brass)" stroke-width="3"/>')
    for nx in (356, 430):
        o.append(f'<circle cx="{nx}" cy="90" r="1.8" fill="{PAL["brass_l"]}"/>')
    # counter ledge under the window
    o.append(wood_plank(bx0 - 10, wy + wh + 14, bx1 - bx0 + 20, 20, seed=950, base="#6a4020"))
    o.append(f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" fill="none" stroke="{PAL["ink"]}" stroke-width="3"/>')
    return "".join(o)


# ------------------------------------------------------------------ target practice

def bow(arg, w, h):
    kind, _, rest = arg.partition(":")
    if kind in ("arrow", "point"):
        cy = h / 2
        shaft = (f'<line x1="{w / 2 - 8}" y1="{cy}" x2="{w - 14}" y2="{cy}" stroke="#8a5a2a" stroke-width="3"/>'
                 f'<path d="M{w / 2 - 8},{cy} l10,-6 h10 l-8,6 l8,6 h-10 Z" fill="#c83a2a" stroke="#3a1006" stroke-width="1"/>')
        head = f'<path d="M{w - 16},{cy - 6} L{w - 1},{cy} L{w - 16},{cy + 6} Z" fill="#8a8a90" stroke="#202024" stroke-width="1.2"/>'
        return svg(w, h, head if kind == "point" else shaft + head)
    if kind == "bow":
        cx, cy = w / 2, h / 2
        if rest == "drawn":
            string = f'<path d="M{cx + 8},4 L{cx - 8},{cy} L{cx + 8},{h - 4}" stroke="#f0e8d0" stroke-width="1.6" fill="none"/>'
        else:
            string = f'<path d="M{cx + 8},4 L{cx + 8},{h - 4}" stroke="#f0e8d0" stroke-width="1.6" fill="none"/>'
        limb = (f'<path d="M{cx + 8},4 Q{cx + 46},{cy} {cx + 8},{h - 4}" stroke="#5a3010" stroke-width="7" fill="none" stroke-linecap="round"/>'
                f'<path d="M{cx + 8},4 Q{cx + 46},{cy} {cx + 8},{h - 4}" stroke="#a06a30" stroke-width="3.5" fill="none" stroke-linecap="round"/>'
                f'<rect x="{cx + 20}" y="{cy - 10}" width="9" height="20" rx="2" fill="#6b3a1e" stroke="#2b1709" stroke-width="1.2"/>')
        return svg(w, h, limb + string)
    if kind in ("target", "bullseye", "stand"):
        # A straw boss on a tripod, turned towards the archer on the left: its face is seen at a slant, so
        # that an arrow flying in from the left can reach the gold in the middle of the face. The three
        # pictures share one frame: the boss ("target", the face the arrow can strike), the gold alone
        # ("bullseye") and the tripod ("stand"), which is drawn behind the boss and never struck.
        cx, cy, r, slant, depth = w / 2 - 10, 60, 50, 0.32, 14
        ring = lambda f: f'cx="{cx}" cy="{cy}" rx="{r * f * slant:.1f}" ry="{r * f:.1f}"'
        if kind == "bullseye":
            return svg(w, h, f'<ellipse {ring(0.22)} fill="#f0c020" stroke="{PAL["ink"]}" stroke-width="1.5"/>')
        if kind == "stand":
            return svg(w, h, f'<path d="M{cx + 4},{cy + 30} L{cx - 34},{h - 2} M{cx + 12},{cy + 30} L{cx + 46},{h - 2} '
                             f'M{cx + 8},{cy + 30} L{cx + 8},{h - 2}" stroke="#5a3418" stroke-width="7" stroke-linecap="round"/>')
        rim = r + 3
        boss = (f'<ellipse cx="{cx + depth}" cy="{cy}" rx="{rim * slant:.1f}" ry="{rim}" fill="#a07838" '
                f'stroke="{PAL["ink"]}" stroke-width="2"/>'
                f'<rect x="{cx}" y="{cy - rim}" width="{depth}" height="{2 * rim}" fill="#a07838"/>'
                f'<line x1="{cx}" y1="{cy - rim}" x2="{cx + depth}" y2="{cy - rim}" stroke="{PAL["ink"]}" stroke-width="2"/>'
                f'<line x1="{cx}" y1="{cy + rim}" x2="{cx + depth}" y2="{cy + rim}" stroke="{PAL["ink"]}" stroke-width="2"/>'
                f'<ellipse cx="{cx}" cy="{cy}" rx="{rim * slant:.1f}" ry="{rim}" fill="#c8a060" stroke="{PAL["ink"]}" stroke-width="2"/>')
        rings = "".join(f'<ellipse {ring(f)} fill="{c}" stroke="{PAL["ink"]}" stroke-width="1.2"/>'
                        for f, c in ((1.0, "#f4ead0"), (0.8, "#2a2a2a"), (0.62, "#3a6ab0"), (0.44, "#c8281e"), (0.22, "#f0c020")))
        return svg(w, h, boss + rings)
    raise KeyError(arg)


# ------------------------------------------------------------------ duck shoot, tin cans

def duck(arg, w, h):
    kind, _, rest = arg.partition(":")
    if kind == "duck":
        return svg(w, h, duck_shape(w / 2 - 6 if rest == "R" else w / 2 + 6, h / 2 + 2, 0.62, flip=(rest == "L")))
    if kind == "wave":
        off = 0 if rest == "0" else 25
        d = f"M0,{h} L0,18"
        for x in range(0, w + 50, 50):
            d += f" Q{x + 12 + off},2 {x + 25 + off},14 Q{x + 37 + off},26 {x + 50 + off},18"
        d += f" L{w},{h} Z"
        return svg(w, h, f'<path d="{d}" fill="#2a6a8a" stroke="#0e3040" stroke-width="2"/>'
                   f'<path d="{d}" fill="none" stroke="#cfeaf4" stroke-width="3" opacity="0.6" transform="translate(0,4)" clip-path="none"/>'
                   f'<rect x="0" y="34" width="{w}" height="{h - 34}" fill="#1e5a7a"/>')
    raise KeyError(arg)


def can(arg, w, h):
    if arg == "uparrow":
        return svg(w, h, f'<path d="M{w / 2},2 L{w - 2},{h * 0.55} H{w * 0.68} V{h - 2} H{w * 0.32} V{h * 0.55} H2 Z" fill="#f0c020" stroke="{PAL["ink"]}" stroke-width="2" stroke-linejoin="round"/>')
    if arg == "can":
        defs = ('<linearGradient id="tin" x1="0" x2="1"><stop offset="0" stop-color="#7a7a78"/>'
                '<stop offset="0.35" stop-color="#f4f4ee"/><stop offset="1" stop-color="#5a5a58"/></linearGradient>')
        return svg(w, h, f'<rect x="3" y="5" width="{w - 6}" height="{h - 10}" rx="3" fill="url(#tin)" stroke="{PAL["ink"]}" stroke-width="1.6"/>'
                   f'<rect x="3" y="20" width="{w - 6}" height="24" fill="#b3201a" stroke="{PAL["ink"]}" stroke-width="1"/>'
                   + text("BEANS", w / 2, 36, 8.5, "rye", fill="#fff4d0")
                   + f'<ellipse cx="{w / 2}" cy="6" rx="{w / 2 - 3}" ry="3" fill="#d8d8d0" stroke="{PAL["ink"]}" stroke-width="1.2"/>'
                   f'<line x1="3" y1="12" x2="{w - 3}" y2="12" stroke="#5a5a58" stroke-width="1"/><line x1="3" y1="{h - 11}" x2="{w - 3}" y2="{h - 11}" stroke="#5a5a58" stroke-width="1"/>', defs)
    raise KeyError(arg)


# ------------------------------------------------------------------ shoot out and find the bandit

def shootout(arg, w, h):
    i = int(arg.split(":")[1])
    looks = [dict(hat="#1a1a1a", shirt="#4a1a1a", vest="#1a1a1a", beard=True, face="squint", mask=False),
             dict(hat="#5a3a1a", shirt="#2a4a2a", vest="#3a2a1a", mask=True),
             dict(hat="#3a3a3a", shirt="#6a4a2a", vest="#2a1a0a", beard=True, face="squint"),
             dict(hat="#7a5a2a", shirt="#3a3a6a", vest="#1a1a2a", mask=True, face="squint")][i - 1]
    s = h / 380
    # a plywood cut-out: figure on a board with a hinge post
    body = (f'<rect x="{w / 2 - 5}" y="{h - 40}" width="10" height="40" fill="#5a3418"/>'
            + cowboy(w / 2, 2, s * 0.98, pose="draw" if i % 2 else "stand", gun=True, skin=SKIN[i], **looks))
    return svg(w, h, body)


def bandit(arg, w, h):
    kind, _, rest = arg.partition(":")
    if kind == "face":
        i = int(rest)
        r = rng(600 + i)
        bg = ["#c8a070", "#b89060", "#d0a878", "#c09868", "#b8986a", "#c8a878"][i - 1]
        hat = ["#1a1a1a", "#5a3a1a", "#7a6a4a", "#3a2a1a", "#8a2a1a", "#2a3a4a"][i - 1]
        skin = SKIN[i - 1]
        cx, cy = w / 2, h / 2 + 14
        o = [f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="6" fill="{bg}" stroke="{PAL["ink"]}" stroke-width="3"/>']
        o.append(f'<path d="M{cx - 50},{h - 3} Q{cx},{cy + 20} {cx + 50},{h - 3} Z" fill="{["#4a1a1a", "#2a4a2a", "#6a4a2a", "#3a3a6a", "#5a5a5a", "#6a2a4a"][i - 1]}" stroke="{PAL["ink"]}" stroke-width="2"/>')
        o.append(f'<ellipse cx="{cx}" cy="{cy}" rx="30" ry="36" fill="{skin}" stroke="{PAL["ink"]}" stroke-width="2"/>')
        # eyes, brows, moustache or beard, scars: each face different
        ey = cy - 6
        o.append(f'<circle cx="{cx - 11}" cy="{ey}" r="3.5" fill="{PAL["ink"]}"/><circle cx="{cx + 11}" cy="{ey}" r="3.5" fill="{PAL["ink"]}"/>')
        brow = [-6, 4, -2, 6, 0, -4][i - 1]
        o.append(f'<path d="M{cx - 18},{ey - 8 + brow / 2} L{cx - 5},{ey - 8 - brow / 2} M{cx + 5},{ey - 8 - brow / 2} L{cx + 18},{ey - 8 + brow / 2}" stroke="{PAL["ink"]}" stroke-width="3"/>')
        if i in (1, 3, 6):
            o.append(f'<path d="M{cx - 28},{cy + 4} Q{cx},{cy + 62} {cx + 28},{cy + 4} Q{cx},{cy + 24} {cx - 28},{cy + 4} Z" fill="{["#2a1a0a", "", "#6a6a6a", "", "", "#a0602a"][i - 1]}"/>')
        else:
            o.append(f'<path d="M{cx - 18},{cy + 12} Q{cx},{cy + 4} {cx + 18},{cy + 12} Q{cx},{cy + 18} {cx - 18},{cy + 12} Z" fill="#3a2010"/>')
        if i == 2:
            o.append(f'<path d="M{cx + 14},{cy - 20} l8,22" stroke="#8a3020" stroke-width="2"/>')
        if i == 4:
            o.append(f'<rect x="{cx - 20}" y="{ey - 5}" width="14" height="10" rx="3" fill="#1a1a1a"/><line x1="{cx - 28}" y1="{ey - 12}" x2="{cx + 28}" y2="{ey - 2}" stroke="#1a1a1a" stroke-width="2"/>')
        if i == 5:
            o.append(f'<path d="M{cx - 30},{ey + 6} L{cx + 30},{ey + 6} L{cx + 24},{cy + 34} L{cx},{cy + 40} L{cx - 24},{cy + 34} Z" fill="#7a1a1a" stroke="{PAL["ink"]}" stroke-width="1.5"/>')
        # hat
        hy = cy - 26
        o.append(f'<path d="M{cx - 56},{hy + 6} Q{cx},{hy + 20} {cx + 56},{hy + 6} Q{cx + 44},{hy - 4} {cx + 28},{hy - 2} L{cx + 24},{hy - 34} Q{cx},{hy - 26} {cx - 24},{hy - 34} L{cx - 28},{hy - 2} Q{cx - 44},{hy - 4} {cx - 56},{hy + 6} Z" fill="{hat}" stroke="{PAL["ink"]}" stroke-width="2"/>')
        return svg(w, h, "".join(o))
    if kind == "hidden":
        o = [wood_plank(2, 2, w - 4, (h - 4) / 2, seed=61, base="#8a5a2b", rx=6), wood_plank(2, 2 + (h - 4) / 2, w - 4, (h - 4) / 2, seed=62, base="#7f5226", rx=6)]
        o.append(f'<circle cx="{w / 2}" cy="{h / 2}" r="{w * 0.34}" fill="#2b1709" stroke="url(#brass)" stroke-width="4"/>')
        o.append(fancy_text("?", w / 2, h / 2 + 24, 70, "rye", outline=PAL["ink"], ow=2.5, shadow=False))
        return svg(w, h, "".join(o))
    if kind == "wanted":
        o = [parchment(4, 4, w - 8, h - 8, seed=70)]
        o.append(text("WANTED", w / 2, 44, 34, "rye", fill="#2b1709"))
        o.append(f'<rect x="{w / 2 - 68}" y="{h / 2 - 68}" width="136" height="136" fill="#3a2a1a" opacity="0.35"/>')
        o.append(text("$500 REWARD", w / 2, h - 30, 20, "rye", fill="#7a1810"))
        return svg(w, h, "".join(o))
    raise KeyError(arg)


# ------------------------------------------------------------------ HUD player strip and store items

def hud(arg, w, h):
    if arg != "player":
        raise KeyError(arg)
    cells = []
    for i in range(4):
        gun = i in (1, 3)
        rifle = i in (2, 3)
        x0 = 125 * i
        g = [f'<g transform="translate({x0},0)">']
        if rifle:
            g.append(f'<g transform="translate(22,40) rotate(20)"><rect x="0" y="0" width="10" height="120" rx="3" fill="#6b3a1e" stroke="{PAL["ink"]}" stroke-width="1.5"/>'
                     f'<rect x="2" y="-36" width="6" height="40" fill="#5a5a60" stroke="{PAL["ink"]}" stroke-width="1.2"/></g>')
        g.append(cowboy(62.5, 4, 0.43, hat="#4a2e16", shirt="#8a2a1a", vest="#3a2a1a", gun=gun, badge=False))
        if gun:
            g.append(f'<g transform="translate(96,118) rotate(-10)"><rect x="0" y="0" width="22" height="6" fill="#6a6a70" stroke="{PAL["ink"]}" stroke-width="1"/>'
                     f'<path d="M0,4 l-4,14 l8,0 l2,-12 Z" fill="#6b3a1e" stroke="{PAL["ink"]}" stroke-width="1"/></g>')
        g.append("</g>")
        cells.append("".join(g))
    return svg(w, h, "".join(cells))


def store(arg, w, h):
    c = w / 2
    o = []
    if arg == "itembg":
        o = [f'<rect x="3" y="5" width="{w - 6}" height="{h - 6}" rx="8" fill="#000" opacity="0.4"/>',
             f'<rect x="2" y="2" width="{w - 6}" height="{h - 6}" rx="8" fill="#5a341a" stroke="{PAL["brass"]}" stroke-width="2.5"/>',
             f'<rect x="8" y="8" width="{w - 18}" height="{h - 18}" rx="5" fill="#efdcae" stroke="#3a1a06" stroke-width="1"/>',
             f'<rect x="8" y="8" width="{w - 18}" height="{h - 18}" rx="5" fill="#000" filter="url(#paperNoise)" opacity="0.6"/>']
    elif arg == "knife":
        o = [f'<g transform="rotate(-40 {c} {c})"><path d="M{c - 4},8 Q{c + 8},18 {c + 4},38 L{c - 4},38 Z" fill="#d8d8dc" stroke="{PAL["ink"]}" stroke-width="1.5"/>'
             f'<rect x="{c - 10}" y="37" width="18" height="5" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1"/>'
             f'<rect x="{c - 5}" y="42" width="9" height="18" rx="3" fill="#6b3a1e" stroke="{PAL["ink"]}" stroke-width="1.5"/></g>']
    elif arg == "hat":
        o = [f'<path d="M4,40 Q32,52 60,40 Q52,34 44,35 L42,14 Q32,20 22,14 L20,35 Q12,34 4,40 Z" fill="#a07040" stroke="{PAL["ink"]}" stroke-width="2"/>'
             f'<path d="M20,32 Q32,36 44,32" stroke="#5a2a10" stroke-width="4" fill="none"/>']
    elif arg == "spurs":
        o = [f'<path d="M10,30 Q32,52 50,30" stroke="#9a9aa0" stroke-width="5" fill="none"/>',
             f'<polygon points="{star(52, 30, 10, 3, 8)}" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1"/>',
             f'<rect x="4" y="26" width="10" height="8" fill="#6b3a1e"/>']
    elif arg == "gun":
        o = [f'<rect x="10" y="20" width="42" height="9" rx="2" fill="#6a6a70" stroke="{PAL["ink"]}" stroke-width="1.5"/>',
             f'<rect x="20" y="17" width="16" height="15" rx="4" fill="#5a5a60" stroke="{PAL["ink"]}" stroke-width="1.5"/>',
             f'<path d="M12,29 L6,54 L18,56 L24,30 Z" fill="#6b3a1e" stroke="{PAL["ink"]}" stroke-width="1.5"/>',
             f'<path d="M24,30 q4,8 10,2" fill="none" stroke="{PAL["ink"]}" stroke-width="1.5"/>']
    elif arg == "boots":
        o = [f'<path d="M18,6 H36 V40 Q38,46 54,48 Q60,50 58,56 H14 Q10,40 18,6 Z" fill="#7a4420" stroke="{PAL["ink"]}" stroke-width="2"/>',
             f'<path d="M20,12 Q27,22 34,12" stroke="#c89050" stroke-width="2" fill="none"/><rect x="14" y="54" width="10" height="4" fill="#3a1a06"/>']
    elif arg == "gloves":
        o = [f'<path d="M18,58 V30 Q14,22 18,14 Q22,12 24,20 V10 Q28,6 31,10 V18 Q34,6 38,10 V20 Q42,14 45,18 V30 Q50,24 54,28 L44,46 V58 Z" fill="#b07a40" stroke="{PAL["ink"]}" stroke-width="2"/>',
             f'<rect x="18" y="50" width="26" height="8" fill="#7a4a20"/>']
    elif arg == "rifle":
        o = [f'<g transform="rotate(-30 32 32)"><rect x="2" y="28" width="44" height="5" fill="#5a5a60" stroke="{PAL["ink"]}" stroke-width="1"/>'
             f'<path d="M40,26 H58 L62,40 H50 L44,33 H40 Z" fill="#6b3a1e" stroke="{PAL["ink"]}" stroke-width="1.5"/></g>']
    elif arg == "headdress":
        cols = ["#c8281e", "#f4ead0", "#3a6ab0", "#f4ead0", "#c8281e", "#f4ead0", "#3a6ab0"]
        for k, col in enumerate(cols):
            a = -60 + k * 20
            o.append(f'<g transform="rotate({a} 32 52)"><path d="M32,52 Q26,30 32,8 Q38,30 32,52 Z" fill="{col}" stroke="{PAL["ink"]}" stroke-width="1.2"/>'
                     f'<path d="M32,8 Q30,12 32,16 Q34,12 32,8" fill="#1a1a1a"/></g>')
        o.append(f'<rect x="12" y="48" width="40" height="10" rx="3" fill="#c8a040" stroke="{PAL["ink"]}" stroke-width="1.5"/>')
    else:
        raise KeyError(arg)
    return svg(w, h, "".join(o))


RECIPES = {"intro": intro, "mini": mini, "bow": bow, "duck": duck, "can": can, "shootout": lambda a, w, h: shootout("figure:" + a.split(":")[-1], w, h),
           "bandit": bandit, "hud": hud, "store": store}
