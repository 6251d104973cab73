"""Interface pictures: buttons, word art, signs, papers, markers, pointer,
particles and the loading bar."""

import math

from svgkit import (PAL, bullet_shape, fancy_text, parchment, rng, sheriff_star, star, suit, svg, text,
                    text_width, wood_plank, wood_sign)


# ------------------------------------------------------------------ buttons

BUTTON_STATES = {
    # plank colour, text fill, outline, vertical offset, brightness overlay
    "normal": ("#8a5a2b", "url(#creamText)", PAL["ink"], 0, 0.0),
    "over": ("#a8743a", "url(#brassText)", "#3a1c06", 0, 0.12),
    "down": ("#6a4220", "#e8c890", "#1a0c02", 2, -0.18),
    "disabled": ("#7a7064", "#b8b0a4", "#4a443c", 0, 0.0),
}


# Buttons whose plank is drawn narrower than their picture (left and right margins): the finish button's
# picture lies at x 281 to 401 under the stock, whose last card covers x 272 to 362, so its plank keeps to
# the picture's first 78 pixels and never shows beside that card.
BUTTON_PLANK_INSET = {"Finish": (2, 42)}


def button(arg, w, h):
    state, _, label = arg.partition(":")
    base, fill, outline, dy, tone = BUTTON_STATES[state]
    body = []
    seed = sum(map(ord, label)) + 3
    inset = 2
    ix, right = BUTTON_PLANK_INSET.get(label, (inset, inset))
    pw, ph = w - ix - right, h - 2 * inset - 3
    # drop edge
    body.append(f'<rect x="{ix}" y="{inset + 3}" width="{pw}" height="{h - 2 * inset - 2}" rx="7" fill="#1a0c04" opacity="0.55"/>')
    nails = label not in BUTTON_PLANK_INSET
    plank = wood_plank(ix, inset + dy, pw, ph, seed=seed, base=base, rx=7, nails=nails, tone=tone)
    if state == "disabled":
        plank = f'<g filter="url(#desat)">{plank}</g>'
    body.append(plank)
    if state == "over":
        body.append(f'<rect x="{ix + 1.5}" y="{inset + dy + 1.5}" width="{pw - 3}" height="{ph - 3}" rx="6" fill="none" stroke="{PAL["brass_l"]}" stroke-width="2.5"/>')
    if state == "down":
        body.append(f'<rect x="{ix}" y="{inset + dy}" width="{pw}" height="{ph * 0.35}" rx="7" fill="#000" opacity="0.25"/>')
    size = min(h * 0.56, 26)
    # The label keeps clear of the nails at either end (9 pixels in, 2.6 wide) with its outline.
    fit = pw - 44 if nails else pw - 14
    if not nails:
        size = min(size, 21)
    body.append(fancy_text(label, ix + pw / 2, inset + dy + ph / 2 + size * 0.36, size, "rye", fill=fill,
                           outline=outline, ow=1.6, shadow=state != "disabled", fit=fit))
    if state == "disabled":
        body.append(f'<rect x="{ix}" y="{inset}" width="{pw}" height="{ph}" rx="7" fill="#3a3632" opacity="0.25"/>')
    defs = ('<filter id="desat"><feColorMatrix type="saturate" values="0.1"/>'
            '<feComponentTransfer><feFuncR type="linear" slope="0.8" intercept="0.05"/>'
            '<feFuncG type="linear" slope="0.8" intercept="0.05"/><feFuncB type="linear" slope="0.8" intercept="0.05"/>'
            '</feComponentTransfer></filter>')
    return svg(w, h, "".join(body), defs)


# ------------------------------------------------------------------ headers (plank signs with rope)

def header(arg, w, h):
    label = arg
    body = [f'<rect x="6" y="8" width="{w - 12}" height="{h - 10}" rx="6" fill="#000" opacity="0.35" filter="url(#soft)"/>']
    body.append(wood_sign(w - 8, h - 8, seed=len(label) * 7 + 1, planks=1 if h < 60 else 2, margin=0).replace(
        "<g>", '<g transform="translate(4,2)">', 1) if False else "")
    planks = 1 if h < 60 else 2
    ph = (h - 6) / planks
    r = rng(len(label))
    for i in range(planks):
        body.append(wood_plank(4, 2 + i * ph, w - 8, ph, seed=len(label) * 13 + i,
                               base=r.choice(["#7f5226", "#8a5a2b", "#936232"]), rx=5))
    size = min(h * (0.62 if planks == 2 else 0.66), 46)
    body.append(fancy_text(label, w / 2, h / 2 + size * 0.36, size, "rye", fill="url(#brassText)",
                           outline=PAL["ink"], ow=2.2, fit=w - 40))
    return svg(w, h, "".join(body))


# ------------------------------------------------------------------ word art

WORD_STYLE = {
    "Invalid": ("url(#redText)", "#2a0a04", "rye"),
    "stop": ("url(#redText)", "#2a0a04", "rye"),
    "Missed!": ("url(#redText)", "#2a0a04", "rye"),
    "Missed": ("url(#redText)", "#2a0a04", "rye"),
    "Bad Luck!": ("url(#redText)", "#2a0a04", "rye"),
    "start": ("url(#greenText)", "#10240a", "rye"),
    "Draw!": ("url(#brassText)", PAL["ink"], "rye"),
    "Hit!": ("url(#brassText)", PAL["ink"], "rye"),
    "Well Done!": ("url(#brassText)", PAL["ink"], "rye"),
}


def wordart(arg, w, h):
    label = arg
    fill, outline, font = WORD_STYLE.get(label, ("url(#brassText)", PAL["ink"], "rye"))
    shown = label.upper() if label in ("start", "stop") else label
    size = h * 0.62
    body = []
    if label == "TRIGGER HAPPY":
        # two bullets flank the words
        body.append(bullet_shape(18, h / 2, 12, 40, 90))
        body.append(bullet_shape(w - 18, h / 2, 12, 40, -90))
        body.append(fancy_text(shown, w / 2, h / 2 + size * 0.34, size * 0.85, "rye", fill="url(#brassText)",
                               outline="#3a0a04", ow=3, fit=w - 70))
    elif label == "Perfect":
        body.append(f'<polygon points="{star(w / 2, h / 2, h * 0.55, h * 0.3, 12, -90)}" fill="{PAL["brass_l"]}" opacity="0.35"/>')
        body.append(fancy_text(shown, w / 2, h / 2 + size * 0.36, size, "rye", fill="url(#brassText)",
                               outline="#3a1a02", ow=3.2, fit=w - 16))
    else:
        body.append(fancy_text(shown, w / 2, h / 2 + size * 0.36, size, font, fill=fill, outline=outline,
                               ow=max(2.0, h / 30), fit=w - 12))
    return svg(w, h, "".join(body))


def dollars(arg, w, h):
    label = "$" + arg
    size = h * 0.78
    body = fancy_text(label, w / 2, h / 2 + size * 0.36, size, "rye", fill="url(#greenText)", outline="#0c2004",
                      ow=2.2, fit=w - 6)
    return svg(w, h, body)


# ------------------------------------------------------------------ HUD bits

# The run sign is placed at x 706, so a sign as wide as its picture would cross the screen's right edge:
# its boards are drawn narrower, centred, ending a few pixels inside the screen (706 + 184 / 2 = 798).
HUDSIGN_BOARD_WIDTH = {225: 184}


def hudsign(arg, w, h):
    bw = HUDSIGN_BOARD_WIDTH.get(w, w)
    x0 = (w - bw) / 2
    body = [f'<rect x="{x0 + 3}" y="5" width="{bw - 6}" height="{h - 6}" rx="5" fill="#000" opacity="0.4" filter="url(#soft)"/>']
    body.append(wood_plank(x0 + 2, 2, bw - 4, (h - 6) / 2, seed=w + 1, base="#7f5226", rx=4))
    body.append(wood_plank(x0 + 2, 2 + (h - 6) / 2, bw - 4, (h - 6) / 2, seed=w + 2, base="#8d5c2e", rx=4))
    # darker field behind the text
    body.append(f'<rect x="{x0 + 14}" y="6" width="{bw - 28}" height="{h - 14}" rx="6" fill="#2b1709" opacity="0.35"/>')
    return svg(w, h, "".join(body))


def logo(arg, w, h):
    body = []
    # sun-burst behind a plank with the name
    cx, cy = w / 2, h / 2
    # The rays fade out inside the picture: no edge of the picture may show over any background.
    defs = ('<radialGradient id="rayFade" cx="0.5" cy="0.5" r="0.5"><stop offset="0" stop-color="#fff"/>'
            '<stop offset="0.45" stop-color="#fff"/><stop offset="0.94" stop-color="#000"/></radialGradient>'
            f'<mask id="rayMask" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="url(#rayFade)"/></mask>')
    rays = []
    for i in range(24):
        a = math.radians(i * 15)
        rays.append(f'<polygon points="{cx},{cy} {cx + 300 * math.cos(a - 0.08):.1f},{cy + 300 * math.sin(a - 0.08):.1f} '
                    f'{cx + 300 * math.cos(a + 0.08):.1f},{cy + 300 * math.sin(a + 0.08):.1f}" fill="{PAL["brass_l"]}" opacity="0.12"/>')
    body.append(f'<g mask="url(#rayMask)">{"".join(rays)}</g>')
    body.append(f'<ellipse cx="{cx}" cy="{cy + 6}" rx="{w * 0.44}" ry="{h * 0.32}" fill="#000" opacity="0.35" filter="url(#soft6)"/>')
    body.append(f'<path d="M20,{h * 0.28} Q{cx},{h * 0.14} {w - 20},{h * 0.28} L{w - 34},{h * 0.74} Q{cx},{h * 0.62} 34,{h * 0.74} Z" fill="#7a4a22" stroke="{PAL["ink"]}" stroke-width="3"/>')
    body.append(f'<path d="M20,{h * 0.28} Q{cx},{h * 0.14} {w - 20},{h * 0.28} L{w - 34},{h * 0.74} Q{cx},{h * 0.62} 34,{h * 0.74} Z" fill="#000" filter="url(#grain)" opacity="0.8"/>')
    body.append(sheriff_star(cx, h * 0.18, 26))
    body.append(fancy_text("Dustrunner", cx, h * 0.52, h * 0.34, "rye", fill="url(#brassText)", outline=PAL["ink"],
                           ow=3.5, fit=w * 0.84))
    # ribbon with the second word
    rw, ry = w * 0.56, h * 0.70
    body.append(f'<path d="M{cx - rw / 2 - 24},{ry + 4} l24,-4 l0,34 l-24,4 l10,-17 Z" fill="#7a1810" stroke="{PAL["ink"]}" stroke-width="2"/>')
    body.append(f'<path d="M{cx + rw / 2 + 24},{ry + 4} l-24,-4 l0,34 l24,4 l-10,-17 Z" fill="#7a1810" stroke="{PAL["ink"]}" stroke-width="2"/>')
    body.append(f'<rect x="{cx - rw / 2}" y="{ry}" width="{rw}" height="34" fill="{PAL["red"]}" stroke="{PAL["ink"]}" stroke-width="2"/>')
    body.append(text("SOLITAIRE", cx, ry + 26, 24, "rye", fill=PAL["cream"], stroke=PAL["ink"], sw=1.2, spacing=4))
    return svg(w, h, "".join(body), defs)


def marker(arg, w, h):
    col = {"green": ("#5aa02a", "#2a5a10", "#c8f08a"), "yellow": ("#f0c020", "#8a5a08", "#fff0a0")}[arg]
    body = (f'<rect x="5" y="6" width="{w - 8}" height="{h - 8}" rx="6" fill="#000" opacity="0.45" filter="url(#soft)"/>'
            f'<rect x="3" y="3" width="{w - 8}" height="{h - 8}" rx="6" fill="{col[0]}" stroke="{col[1]}" stroke-width="3"/>'
            f'<rect x="7" y="7" width="{w - 16}" height="{(h - 16) / 2}" rx="4" fill="{col[2]}" opacity="0.45"/>'
            f'<polygon points="{star(w / 2 - 1, h / 2 - 1, 9, 4, 5)}" fill="{col[2]}" stroke="{col[1]}" stroke-width="1"/>')
    return svg(w, h, body)


def lock(arg, w, h):
    body = []
    if arg == "closed":
        body.append(f'<path d="M9,17 V11 a7,7 0 0 1 14,0 V17" fill="none" stroke="#5a5048" stroke-width="4"/>')
        col = "url(#brass)"
    else:
        body.append(f'<path d="M9,17 V11 a7,7 0 0 1 14,0 V6" fill="none" stroke="#5a5048" stroke-width="4" transform="translate(8,-3)"/>')
        col = "#5aa02a"
    body.append(f'<rect x="4" y="16" width="24" height="18" rx="3" fill="{col}" stroke="{PAL["ink"]}" stroke-width="2"/>')
    if arg == "closed":
        body.append('<circle cx="16" cy="23" r="3" fill="#2b1709"/><rect x="15" y="24" width="2" height="6" fill="#2b1709"/>')
    else:
        body.append('<path d="M10,25 l4,4 l8,-9" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"/>')
    return svg(w, h, "".join(body))


def badge(arg, w, h):
    return svg(w, h, f'<polygon points="{star(w / 2 + 2, h / 2 + 3, w * 0.45, w * 0.23, 6)}" fill="#000" opacity="0.35" filter="url(#soft)"/>'
               + sheriff_star(w / 2, h / 2, w * 0.42))


def pointer(arg, w, h):
    # a brass arrow head pointing to the top-left corner
    d = "M1,1 L1,24 L7,18 L11,28 L16,26 L12,16 L21,16 Z"
    body = (f'<path d="{d}" transform="translate(2,2)" fill="#000" opacity="0.4"/>'
            f'<path d="{d}" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<path d="M3.5,5 L3.5,18" stroke="#fff6c0" stroke-width="1.2" opacity="0.7"/>')
    return svg(w, h, body)


def gunsight(arg, w, h):
    col = {"red": "#e03020", "green": "#40d040"}[arg]
    c = w / 2
    body = (f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" stroke="#000" stroke-width="5" opacity="0.5"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 6}" fill="none" stroke="{col}" stroke-width="2.5"/>'
            f'<circle cx="{c}" cy="{c}" r="3" fill="{col}" stroke="#000" stroke-width="1"/>')
    for a in range(4):
        x1, y1 = c + (c - 1) * math.cos(a * math.pi / 2), c + (c - 1) * math.sin(a * math.pi / 2)
        x2, y2 = c + 8 * math.cos(a * math.pi / 2), c + 8 * math.sin(a * math.pi / 2)
        body += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="#000" stroke-width="4" opacity="0.5"/>'
        body += f'<line x1="{x1:.1f}" y1="{y1:.1f}" x2="{x2:.1f}" y2="{y2:.1f}" stroke="{col}" stroke-width="2"/>'
    return svg(w, h, body)


def paused(arg, w, h):
    body = [f'<rect x="6" y="10" width="{w - 12}" height="{h - 14}" rx="8" fill="#000" opacity="0.4" filter="url(#soft)"/>']
    body.append(wood_plank(4, 4, w - 8, (h - 10) / 2, seed=41, base="#7f5226", rx=6))
    body.append(wood_plank(4, 4 + (h - 10) / 2, w - 8, (h - 10) / 2, seed=42, base="#8a5a2b", rx=6))
    body.append(fancy_text("Paused", w / 2, h / 2 + 20, 56, "rye", fill="url(#brassText)", outline=PAL["ink"], ow=3))
    return svg(w, h, "".join(body))


def bullet2(arg, w, h):
    return svg(w, h, bullet_shape(w / 2, h / 2, w * 0.8, h * 0.94))


def bullet(arg, w, h):
    return svg(w, h, f'<ellipse cx="{w / 2 + 2}" cy="{h - 3}" rx="{w / 2}" ry="3" fill="#000" opacity="0.4"/>'
               + bullet_shape(w / 2, h / 2, w * 0.72, h * 0.92))


def loadingbar(arg, w, h, empty=False):
    """Eight small cards in a row: the full bar shows them face up, the empty bar as outlines."""
    body = []
    n = 8
    cw, chh = 48, 58
    gap = (w - n * cw) / (n - 1)
    suits = ["S", "H", "D", "C"]
    for i in range(n):
        x = i * (cw + gap)
        y = (h - chh) / 2
        if empty:
            body.append(f'<rect x="{x + 1.5}" y="{y + 1.5}" width="{cw - 3}" height="{chh - 3}" rx="5" fill="#2b1709" fill-opacity="0.55" stroke="#c9a86a" stroke-width="2" stroke-dasharray="5 3"/>')
        else:
            body.append(f'<rect x="{x + 3}" y="{y + 3}" width="{cw - 2}" height="{chh - 2}" rx="5" fill="#000" opacity="0.4"/>')
            body.append(f'<rect x="{x + 1}" y="{y + 1}" width="{cw - 2}" height="{chh - 2}" rx="5" fill="{PAL["cream"]}" stroke="{PAL["ink"]}" stroke-width="1.6"/>')
            s = suits[i % 4]
            col = PAL["red"] if s in "HD" else PAL["black"]
            body.append(text(["A", "K", "Q", "J", "10", "9", "8", "7"][i], x + 10, y + 17, 13, "rye", "middle", fill=col))
            body.append(suit(s, x + cw / 2, y + chh / 2 + 6, 26))
    return svg(w, h, "".join(body))


def emptycard(arg, w, h):
    return loadingbar(arg, w, h, empty=True)


def loadingtext(arg, w, h):
    return svg(w, h, fancy_text("Loading...", w / 2, h / 2 + 18, 50, "rye", fill="url(#brassText)", outline=PAL["ink"], ow=2.6))


def sliderbar(arg, w, h):
    body = (f'<rect x="1" y="{h / 2 - 5}" width="{w - 2}" height="10" rx="5" fill="#2b1709" stroke="{PAL["brass_d"]}" stroke-width="2"/>'
            f'<rect x="4" y="{h / 2 - 2}" width="{w - 8}" height="3" rx="1.5" fill="#8a5a2b"/>')
    for i in range(11):
        x = 4 + (w - 8) * i / 10
        body += f'<line x1="{x:.1f}" y1="{h / 2 + 6}" x2="{x:.1f}" y2="{h - 1}" stroke="{PAL["brass_d"]}" stroke-width="1.4"/>'
    return svg(w, h, body)


def sliderknob(arg, w, h):
    body = (f'<path d="M2,2 H{w - 2} V{h - 9} L{w / 2},{h - 1} L2,{h - 9} Z" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1.6" stroke-linejoin="round"/>'
            f'<line x1="{w / 2}" y1="6" x2="{w / 2}" y2="{h - 10}" stroke="{PAL["brass_d"]}" stroke-width="1.5"/>')
    return svg(w, h, body)


def ui(arg, w, h):
    kind, _, rest = arg.partition(":")
    fn = {
        "loadingbar": loadingbar, "emptycard": emptycard, "loadingtext": loadingtext, "pointer": pointer,
        "gunsight": gunsight, "paused": paused, "bullet2": bullet2, "bullet": bullet, "wordart": wordart,
        "dollars": dollars, "hudsign": hudsign, "logo": logo, "marker": marker, "lock": lock, "badge": badge,
        "sliderbar": sliderbar, "sliderknob": sliderknob,
    }[kind]
    return fn(rest, w, h)


# ------------------------------------------------------------------ papers

def paper(arg, w, h):
    body = [f'<rect x="10" y="12" width="{w - 18}" height="{h - 18}" fill="#000" opacity="0.35" filter="url(#soft6)"/>']
    body.append(parchment(4, 4, w - 10, h - 10, seed=int(arg)))
    # corner pins
    for (x, y) in ((20, 18), (w - 24, 18), (20, h - 24), (w - 24, h - 24)):
        body.append(f'<circle cx="{x}" cy="{y}" r="5" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1.2"/>')
    return svg(w, h, "".join(body))


# ------------------------------------------------------------------ particles

def fx(arg, w, h):
    c = w / 2
    if arg == "spark":
        # Firework spark: drawn at 0.04 to 0.2 of its size and tinted by the burst's colour under light
        # blending, so the picture is four times the old 16 pixels: a solid white core, a four-point glint and
        # a bright glow, a dot of a few pixels at the smallest scale and a small star at the largest. (Larger
        # pictures cost the software renderer too much fill when a Perfect sets off a thousand sparks.)
        body = (f'<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/><stop offset="0.3" stop-color="#fff"/>'
                f'<stop offset="0.55" stop-color="#fff" stop-opacity="0.6"/>'
                f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>'
                f'<radialGradient id="r"><stop offset="0" stop-color="#fff"/><stop offset="0.6" stop-color="#fff" stop-opacity="0.7"/>'
                f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient></defs>'
                f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>'
                f'<polygon points="{star(c, c, c, c * 0.12, 4, -90)}" fill="url(#r)"/>'
                f'<circle cx="{c}" cy="{c}" r="{c * 0.3}" fill="#fff"/>')
        return svg(w, h, body)
    if arg == "spark1":
        body = (f'<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/><stop offset="0.35" stop-color="#fff8d0"/>'
                f'<stop offset="1" stop-color="#ffb040" stop-opacity="0"/></radialGradient></defs>'
                f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#g)"/>')
        return svg(w, h, body)
    if arg == "spark2":
        return svg(w, h, f'<defs><radialGradient id="g"><stop offset="0" stop-color="#fff"/><stop offset="1" stop-color="#ffd060" stop-opacity="0"/></radialGradient></defs>'
                   f'<polygon points="{star(c, c, c, c * 0.25, 4, -90)}" fill="url(#g)"/>'
                   f'<circle cx="{c}" cy="{c}" r="{c * 0.3}" fill="#fff"/>')
    if arg == "ring":
        return svg(w, h, f'<circle cx="{c}" cy="{c}" r="{c - 5}" fill="none" stroke="#fff" stroke-width="5" opacity="0.9"/>'
                   f'<circle cx="{c}" cy="{c}" r="{c - 5}" fill="none" stroke="#fff" stroke-width="9" opacity="0.35" filter="url(#soft)"/>')
    if arg == "triggerbullet":
        body = (f'<defs><linearGradient id="t" x1="0" x2="1"><stop offset="0" stop-color="#ffd060" stop-opacity="0.9"/>'
                f'<stop offset="1" stop-color="#ff8020" stop-opacity="0"/></linearGradient></defs>'
                f'<rect x="18" y="{h / 2 - 4}" width="{w - 18}" height="8" rx="4" fill="url(#t)"/>'
                + bullet_shape(14, h / 2, 10, 26, -90))
        return svg(w, h, body)
    if arg == "sparkle2":
        # nine cells: a four-point glint that grows, flashes and fades
        body = []
        sizes = [0.15, 0.35, 0.6, 0.85, 1.0, 0.85, 0.6, 0.35, 0.15]
        for i, s in enumerate(sizes):
            cx, cy = 25 + 50 * i, 50
            body.append(f'<g opacity="{0.4 + 0.6 * s:.2f}">'
                        f'<polygon points="{star(cx, cy, 48 * s, 4 * s + 1, 4, -90)}" fill="url(#glint)"/>'
                        f'<polygon points="{star(cx, cy, 20 * s, 3 * s + 1, 4, -45)}" fill="url(#glint)"/>'
                        f'<circle cx="{cx}" cy="{cy}" r="{5 * s + 1:.1f}" fill="#fff"/></g>')
        defs = ('<radialGradient id="glint"><stop offset="0" stop-color="#ffffff"/><stop offset="0.6" stop-color="#fff3b0"/>'
                '<stop offset="1" stop-color="#ffd040" stop-opacity="0.2"/></radialGradient>')
        return svg(w, h, "".join(body), defs)
    raise KeyError(arg)


RECIPES = {"button": button, "header": header, "ui": ui, "paper": paper, "fx": fx}
