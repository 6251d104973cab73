"""Backgrounds: the ten card tables, front-end screens, intro and finale
slides, the map tiles, the gallery sceneries and the splash pictures."""

import math

from svgkit import PAL, fancy_text, rng, sheriff_star, star, svg, text, wood_plank

W, H = 800, 600


# ------------------------------------------------------------------ landscape building blocks

def ridge(y, amp, color, seed, w=W, h=H, rough=0.5, step=20, flat_top=False, opacity=1.0):
    r = rng(seed)
    pts = [f"0,{h}"]
    x = 0.0
    yy = y
    phase = r.uniform(0, 6)
    while x <= w + step:
        if flat_top:
            # mesas: flat tops with steep sides
            seg = r.uniform(60, 160)
            top = y - r.uniform(0.3, 1.0) * amp
            pts.append(f"{x:.0f},{y:.0f}")
            pts.append(f"{x + seg * 0.12:.0f},{top:.0f}")
            pts.append(f"{x + seg * 0.88:.0f},{top + r.uniform(-4, 4):.0f}")
            pts.append(f"{x + seg:.0f},{y:.0f}")
            x += seg + r.uniform(20, 120)
            continue
        yy = y - amp * (0.5 + 0.5 * math.sin(phase + x / (w / 3.1))) - r.uniform(0, amp * rough)
        pts.append(f"{x:.0f},{yy:.0f}")
        x += step
    pts.append(f"{w},{h}")
    return f'<polygon points="{" ".join(pts)}" fill="{color}" opacity="{opacity}"/>'


def sky(c1, c2, w=W, h=H, gid="sky"):
    return (f'<defs><linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{c1}"/>'
            f'<stop offset="1" stop-color="{c2}"/></linearGradient></defs><rect width="{w}" height="{h}" fill="url(#{gid})"/>')


def sun(cx, cy, r, col="#fff2c0", halo="#ffd070"):
    return (f'<circle cx="{cx}" cy="{cy}" r="{r * 3}" fill="{halo}" opacity="0.25" filter="url(#soft6)"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{col}"/>')


def cactus(x, y, s, col="#3f5a22"):
    return (f'<g transform="translate({x},{y}) scale({s})" fill="{col}" stroke="#1e2a10" stroke-width="1.5">'
            f'<rect x="-7" y="-70" width="14" height="70" rx="7"/>'
            f'<path d="M-7,-34 h-12 a5,5 0 0 1 -5,-5 v-16 a5,5 0 0 1 10,0 v11 h7 Z"/>'
            f'<path d="M7,-44 h12 a5,5 0 0 0 5,-5 v-12 a5,5 0 0 0 -10,0 v7 h-7 Z"/></g>')


def stars_field(seed, n, w=W, h=H * 0.6):
    r = rng(seed)
    return "".join(f'<circle cx="{r.uniform(0, w):.0f}" cy="{r.uniform(0, h):.0f}" r="{r.uniform(0.5, 1.6):.1f}" fill="#fff" opacity="{r.uniform(0.4, 1):.2f}"/>'
                   for _ in range(n))


def town(y, seed, col="#3a2414", w=W, scale=1.0):
    r = rng(seed)
    out = []
    x = r.uniform(-20, 20)
    while x < w:
        bw = r.uniform(60, 120) * scale
        bh = r.uniform(50, 110) * scale
        out.append(f'<rect x="{x:.0f}" y="{y - bh:.0f}" width="{bw:.0f}" height="{bh:.0f}" fill="{col}"/>')
        # false front
        out.append(f'<rect x="{x + bw * 0.1:.0f}" y="{y - bh - 14 * scale:.0f}" width="{bw * 0.8:.0f}" height="{16 * scale:.0f}" fill="{col}"/>')
        for wx in range(2):
            out.append(f'<rect x="{x + bw * (0.2 + 0.4 * wx):.0f}" y="{y - bh * 0.7:.0f}" width="{bw * 0.18:.0f}" height="{bh * 0.22:.0f}" fill="#f0b050" opacity="{r.uniform(0.0, 0.5):.2f}"/>')
        x += bw + r.uniform(4, 30) * scale
    return "".join(out)


def table_calm(op=0.32):
    """Softens the middle of a card table so cards read clearly."""
    return (f'<defs><radialGradient id="calm" cx="0.5" cy="0.58" r="0.62"><stop offset="0" stop-color="#1a0e06" stop-opacity="{op}"/>'
            f'<stop offset="0.75" stop-color="#1a0e06" stop-opacity="{op * 0.8:.2f}"/><stop offset="1" stop-color="#1a0e06" stop-opacity="0"/></radialGradient></defs>'
            f'<rect width="{W}" height="{H}" fill="url(#calm)"/>')


def vignette(op=0.5, w=W, h=H):
    return (f'<defs><radialGradient id="vig" cx="0.5" cy="0.5" r="0.75"><stop offset="0.6" stop-color="#000" stop-opacity="0"/>'
            f'<stop offset="1" stop-color="#000" stop-opacity="{op}"/></radialGradient></defs><rect width="{w}" height="{h}" fill="url(#vig)"/>')


def sepia_wash(op=0.12, w=W, h=H):
    return f'<rect width="{w}" height="{h}" fill="#a0601a" opacity="{op}"/>'


def ground_noise(y, w=W, h=H):
    return f'<rect x="0" y="{y}" width="{w}" height="{h - y}" fill="#000" filter="url(#sandNoise)" opacity="0.5"/>'


def plank_wall(w, h, seed, base=None, ph=40, vertical=False):
    r = rng(seed)
    out = []
    if vertical:
        x = 0
        while x < w:
            pw = r.uniform(40, 70)
            out.append(f'<g transform="translate({x + pw},0) rotate(90)">' +
                       wood_plank(0, 0, h, pw, seed=seed * 7 + int(x), base=base or r.choice(["#7f5226", "#8a5a2b", "#6f4620"]), rx=1, nails=False) + "</g>")
            x += pw
        return "".join(out)
    y = 0
    i = 0
    while y < h:
        out.append(wood_plank(-4, y, w + 8, ph, seed=seed * 11 + i, base=base or r.choice(["#7f5226", "#8a5a2b", "#6f4620", "#85562a"]), rx=1, nails=False))
        y += ph
        i += 1
    return "".join(out)


def lantern(x, y, s=1.0):
    return (f'<circle cx="{x}" cy="{y}" r="{60 * s}" fill="#ffb040" opacity="0.25" filter="url(#soft6)"/>'
            f'<g transform="translate({x},{y}) scale({s})"><path d="M-8,-14 h16 l4,10 v14 l-4,8 h-16 l-4,-8 v-14 Z" fill="#ffd070" stroke="#2b1709" stroke-width="2"/>'
            f'<path d="M-6,-20 h12 v6 h-12 Z M0,-28 v8" fill="#3a2a1a" stroke="#2b1709" stroke-width="2"/></g>')


# The statistics screen writes nine rows, labels from x 78 and values ending at x 722, the first row's top at
# y 103 and the next ones 47 pixels apart; the board gives each row a band of its own.
STATS_ROW0, STATS_ROW_GAP, STATS_ROWS = 103, 47, 9


def ledger_board():
    top = STATS_ROW0 - 10
    bottom = STATS_ROW0 + STATS_ROW_GAP * (STATS_ROWS - 1) + 40
    x0, x1 = 58, 742
    fr = 12
    out = [f'<rect x="{x0 - fr + 6}" y="{top - fr + 8}" width="{x1 - x0 + 2 * fr}" height="{bottom - top + 2 * fr}" rx="6" '
           f'fill="#000" opacity="0.5" filter="url(#soft6)"/>']
    # wooden frame
    out.append(wood_plank(x0 - fr, top - fr, x1 - x0 + 2 * fr, bottom - top + 2 * fr, seed=91, base="#5e3a1a", rx=5,
                          nails=False))
    out.append(f'<rect x="{x0}" y="{top}" width="{x1 - x0}" height="{bottom - top}" fill="#21160e" '
               f'stroke="#140c06" stroke-width="3"/>')
    for i in range(STATS_ROWS):
        y = STATS_ROW0 + STATS_ROW_GAP * i - 8.5
        shade = "#2e1f14" if i % 2 == 0 else "#251a11"
        out.append(f'<rect x="{x0 + 3}" y="{max(y, top + 2):.1f}" width="{x1 - x0 - 6}" '
                   f'height="{min(STATS_ROW_GAP, bottom - 2 - max(y, top + 2)):.1f}" fill="{shade}"/>')
        if i:
            out.append(f'<line x1="{x0 + 10}" y1="{y:.1f}" x2="{x1 - 10}" y2="{y:.1f}" stroke="{PAL["brass_d"]}" '
                       f'stroke-width="1.5" opacity="0.8"/>')
    # inner bevel and brass pins in the frame's corners
    out.append(f'<rect x="{x0 + 1.5}" y="{top + 1.5}" width="{x1 - x0 - 3}" height="{bottom - top - 3}" fill="none" '
               f'stroke="#000" stroke-width="3" opacity="0.45"/>')
    for (x, y) in ((x0 - fr / 2, top - fr / 2), (x1 + fr / 2, top - fr / 2), (x0 - fr / 2, bottom + fr / 2),
                   (x1 + fr / 2, bottom + fr / 2)):
        out.append(f'<circle cx="{x}" cy="{y}" r="4" fill="url(#brass)" stroke="{PAL["ink"]}" stroke-width="1"/>')
    return "".join(out)


# ------------------------------------------------------------------ the ten card tables

def stage(arg, w, h):
    i = int(arg)
    b = []
    if i == 1:  # desert
        b += [sky("#f6d79a", "#f0b870"), sun(640, 90, 34), ridge(300, 60, "#d9a070", 11, opacity=0.8),
              ridge(360, 40, "#c98a55", 12), f'<rect y="360" width="800" height="240" fill="#d8a868"/>', ground_noise(360)]
        for (x, y, s) in ((90, 420, 0.9), (720, 400, 0.7), (40, 560, 1.2), (760, 590, 1.1)):
            b.append(cactus(x, y, s))
    elif i == 2:  # canyon
        b += [sky("#f0c898", "#e0a070"), ridge(220, 140, "#b8603a", 21, step=14, rough=0.9),
              ridge(320, 120, "#9a4a2a", 22, step=12, rough=0.8), ridge(420, 80, "#7e3a22", 23, step=16),
              f'<rect y="430" width="800" height="170" fill="#8a4a2a"/>', ground_noise(430)]
    elif i == 3:  # mesa
        b += [sky("#9cc8e8", "#f4d8a8"), sun(150, 80, 26), ridge(330, 140, "#c0703c", 31, flat_top=True),
              ridge(380, 60, "#a85a30", 32, flat_top=True), f'<rect y="380" width="800" height="220" fill="#d09060"/>', ground_noise(380)]
        b.append(cactus(700, 470, 0.8))
    elif i == 4:  # saloon interior
        b += [plank_wall(800, 600, 41, ph=36), f'<rect y="470" width="800" height="130" fill="#3a2010"/>',
              f'<rect y="462" width="800" height="12" fill="#6a3a18"/>', lantern(120, 60, 1.2), lantern(680, 60, 1.2)]
        for x in (230, 560):
            b.append(f'<rect x="{x}" y="30" width="70" height="90" fill="#2b1709" stroke="{PAL["brass"]}" stroke-width="4"/>'
                     f'<rect x="{x + 8}" y="38" width="54" height="74" fill="#5a7a8a" opacity="0.6"/>')
    elif i == 5:  # mine
        b += [f'<rect width="800" height="600" fill="#2a1a10"/>', ridge(200, 120, "#3a2416", 51, step=10, rough=1.0),
              ridge(700, 560, "#4a2e1a", 52, step=10, rough=0.3, opacity=0.6)]
        b.append(f'<rect width="800" height="600" fill="#000" filter="url(#sandNoise)" opacity="0.6"/>')
        for x in (60, 740):
            b.append(f'<rect x="{x - 14}" y="0" width="28" height="600" fill="#5a3a1a" stroke="#1a0e06" stroke-width="3"/>')
        b.append(f'<rect x="0" y="40" width="800" height="26" fill="#5a3a1a" stroke="#1a0e06" stroke-width="3"/>')
        b += [lantern(150, 110, 1.0), lantern(650, 110, 1.0)]
        b.append(f'<path d="M0,560 L800,540" stroke="#6a6a6a" stroke-width="6"/><path d="M0,580 L800,565" stroke="#6a6a6a" stroke-width="6"/>')
    elif i == 6:  # river
        b += [sky("#a8d0e8", "#f0e0b0"), ridge(280, 80, "#7a9a5a", 61, opacity=0.8), ridge(330, 40, "#5a7a3a", 62),
              f'<rect y="330" width="800" height="270" fill="#9a8a50"/>',
              '<path d="M-20,600 C200,520 300,420 420,380 C520,350 700,360 820,340 L820,400 C700,410 560,400 470,430 C360,470 280,540 220,620 Z" fill="#4a7a9a" opacity="0.9"/>',
              '<path d="M300,500 C340,470 380,450 430,430" stroke="#cfe8f0" stroke-width="3" fill="none" opacity="0.6"/>', ground_noise(330)]
    elif i == 7:  # town
        b += [sky("#f0d0a0", "#e8b078"), sun(400, 60, 20), town(260, 71, "#6a4a30"), town(300, 72, "#4a3020", scale=1.3),
              f'<rect y="300" width="800" height="300" fill="#c8985a"/>', ground_noise(300)]
    elif i == 8:  # sunset
        b += [sky("#f08848", "#f8d080"), sun(400, 250, 60, "#fff0b0", "#ff9040"), ridge(300, 70, "#8a3a30", 81, flat_top=True),
              ridge(350, 40, "#5a2420", 82), f'<rect y="350" width="800" height="250" fill="#6a3420"/>', ground_noise(350)]
        b.append(cactus(120, 420, 1.0, "#2a1410"))
    elif i == 9:  # night
        b += [sky("#0a1430", "#2a3a60"), stars_field(91, 140), '<circle cx="640" cy="90" r="34" fill="#f4f0d8"/>'
              '<circle cx="652" cy="82" r="30" fill="#0e1834"/>', ridge(320, 80, "#1a2030", 92, flat_top=True),
              ridge(380, 40, "#141820", 93), f'<rect y="380" width="800" height="220" fill="#2a2a30"/>', ground_noise(380)]
        b.append('<circle cx="400" cy="560" r="120" fill="#ff9030" opacity="0.18" filter="url(#soft6)"/>')
    else:  # gold mine
        b += [f'<rect width="800" height="600" fill="#2a1808"/>', ridge(260, 160, "#3a2410", 101, step=9, rough=1.0),
              f'<rect width="800" height="600" fill="#000" filter="url(#sandNoise)" opacity="0.6"/>']
        r = rng(102)
        for _ in range(90):
            x, y = r.uniform(0, 800), r.uniform(0, 600)
            b.append(f'<polygon points="{star(x, y, r.uniform(2, 6), 1, 4)}" fill="#ffd850" opacity="{r.uniform(0.4, 0.9):.2f}"/>')
        b += [lantern(400, 50, 1.0), f'<ellipse cx="400" cy="600" rx="300" ry="60" fill="#c89020" opacity="0.35" filter="url(#soft6)"/>']
    b.append(table_calm(0.42 if i not in (5, 9, 10) else 0.2))
    b.append(sepia_wash(0.08))
    b.append(vignette(0.55))
    return svg(w, h, "".join(b))


# ------------------------------------------------------------------ front-end scenes

def main_street(seed, dusk=0.0):
    b = [sky("#f4c888" if not dusk else "#e07040", "#e8a060" if not dusk else "#f8c890"),
         sun(620, 120, 40, "#fff0c0", "#ffb050"), ridge(330, 60, "#b06a40", seed, flat_top=True, opacity=0.7)]
    # street with buildings left and right in perspective
    b.append(f'<polygon points="0,600 800,600 470,330 330,330" fill="#c8905a"/>')
    b.append(ground_noise(330))
    for side in (0, 1):
        for k in range(4):
            x0 = 330 - k * 85 if side == 0 else 470 + k * 85
            top = 250 - k * 50
            bot = 340 + k * 70
            wdt = 85
            if side == 0:
                pts = f"{x0},{top} {x0},{bot} {x0 - wdt},{bot + 40} {x0 - wdt},{top - 30}"
            else:
                pts = f"{x0},{top} {x0},{bot} {x0 + wdt},{bot + 40} {x0 + wdt},{top - 30}"
            col = ["#7a4a26", "#6a3e20", "#845430", "#5a3418"][k]
            b.append(f'<polygon points="{pts}" fill="{col}" stroke="#2b1709" stroke-width="2"/>')
    b.append(vignette(0.6))
    return b


def scene(arg, w, h):
    b = []
    if arg == "title":
        b = main_street(5)
        b.append(f'<rect width="800" height="600" fill="#2a1408" opacity="0.15"/>')
    elif arg == "title1":
        b = [plank_wall(800, 600, 7, ph=44), f'<rect width="800" height="600" fill="#1a0e06" opacity="0.35"/>', vignette(0.7)]
    elif arg == "stats":
        b = [plank_wall(800, 600, 9, vertical=True), f'<rect width="800" height="600" fill="#1a0e06" opacity="0.55"/>',
             vignette(0.7), ledger_board()]
    elif arg == "store":
        b = [plank_wall(800, 600, 13, ph=40)]
        # shelves behind the item grid and a counter on the right
        for y in (120, 205, 290):
            b.append(f'<rect x="20" y="{y}" width="380" height="12" fill="#4a2a12" stroke="#1a0e06" stroke-width="2"/>')
        b.append(f'<rect x="30" y="30" width="360" height="300" fill="#000" opacity="0.25"/>')
        b.append(f'<rect x="440" y="380" width="360" height="220" fill="#5a341a" stroke="#1a0e06" stroke-width="3"/>')
        b.append(wood_plank(430, 370, 380, 22, seed=5, base="#7a4a22"))
        # jars and sacks on the counter and a sign
        for k, x in enumerate((480, 540, 600)):
            b.append(f'<rect x="{x}" y="320" width="40" height="50" rx="8" fill="#c8d8c0" opacity="0.7" stroke="#2b1709" stroke-width="2"/>')
        b.append(f'<path d="M680,372 Q668,300 700,290 L740,290 Q772,300 760,372 Z" fill="#b89460" stroke="#2b1709" stroke-width="2"/>')
        b.append(f'<rect x="470" y="60" width="300" height="110" fill="#2b1709" opacity="0.5"/>')
        b.append(wood_plank(480, 70, 280, 90, seed=77, base="#8a5a2b"))
        b.append(fancy_text("General", 620, 112, 34, "rye", outline=PAL["ink"], ow=2))
        b.append(fancy_text("Store", 620, 150, 34, "rye", outline=PAL["ink"], ow=2))
        b.append(vignette(0.5))
    elif arg == "levelcomplete":
        b = [sky("#f09050", "#f8d090"), sun(400, 420, 80, "#fff0b0", "#ff9040"),
             ridge(430, 90, "#7a3024", 55, flat_top=True), ridge(480, 40, "#4a1e16", 56),
             f'<rect y="480" width="800" height="120" fill="#3a1a12"/>', f'<rect width="800" height="600" fill="#1a0a04" opacity="0.35"/>', vignette(0.6)]
    elif arg == "loadbg":
        b = main_street(3)
        b.append(f'<rect width="800" height="600" fill="#1a0e06" opacity="0.35"/>')
        # The middle of the screen is left to the "Loading..." caption.
        b.append(sheriff_star(400, 125, 62))
        b.append(fancy_text("Dustrunner Solitaire", 400, 240, 52, "rye", outline=PAL["ink"], ow=3))
    elif arg == "intro1":
        b = [sky("#f8d8a0", "#f0b070"), sun(200, 130, 40), ridge(300, 90, "#c8885a", 201, flat_top=True, opacity=0.8),
             ridge(380, 50, "#b07040", 202), f'<rect y="380" width="800" height="220" fill="#d8a868"/>', ground_noise(380)]
        for (x, y, s) in ((120, 480, 1.1), (560, 450, 0.8), (760, 520, 1.3)):
            b.append(cactus(x, y, s))
        b.append(sepia_wash(0.08))
    elif arg == "intro2":
        b = [sky("#f8d8a0", "#f0b070"), ridge(300, 90, "#c8885a", 203, flat_top=True, opacity=0.8),
             ridge(380, 50, "#b07040", 204), f'<rect y="380" width="800" height="220" fill="#d8a868"/>', ground_noise(380),
             town(400, 205, "#6a4428", scale=0.9)]
        b.append(sepia_wash(0.08))
    elif arg == "bar":
        b = [plank_wall(800, 600, 23, ph=38), lantern(150, 90, 1.3), lantern(650, 90, 1.3)]
        # bottles on a shelf and the bar counter
        b.append(f'<rect x="80" y="220" width="640" height="14" fill="#3a2010"/>')
        r = rng(24)
        for k in range(18):
            x = 100 + k * 34
            col = r.choice(["#3a6a2a", "#7a3a12", "#5a5a2a", "#a07030"])
            b.append(f'<path d="M{x},220 v-40 q0,-8 6,-10 v-14 h6 v14 q6,2 6,10 v40 Z" fill="{col}" stroke="#1a0e06" stroke-width="1.5" opacity="0.9"/>')
        b.append(f'<rect x="0" y="420" width="800" height="180" fill="#4a2612" stroke="#1a0e06" stroke-width="3"/>')
        b.append(wood_plank(-5, 405, 810, 26, seed=25, base="#7a4220"))
        b.append(f'<path d="M0,600 L800,600 L800,560 L0,560 Z" fill="#2a140a"/>')
        b.append(vignette(0.6))
    elif arg == "goldmine":
        b = [f'<rect width="800" height="600" fill="#1e1208"/>', ridge(250, 200, "#3a2410", 301, step=9, rough=1.0)]
        b.append('<path d="M250,600 L280,240 Q400,160 520,240 L550,600 Z" fill="#0c0804" stroke="#5a3a1a" stroke-width="18"/>')
        b.append(f'<rect x="240" y="220" width="320" height="30" fill="#6a4420" stroke="#1a0e06" stroke-width="3"/>')
        b.append(fancy_text("Lost Gold Mine", 400, 244, 26, "rye", outline=PAL["ink"], ow=1.5))
        b.append('<ellipse cx="400" cy="520" rx="140" ry="40" fill="#ffb030" opacity="0.35" filter="url(#soft6)"/>')
        b += [lantern(200, 300, 1.1), lantern(600, 300, 1.1), vignette(0.5)]
    elif arg == "treasure":
        b = [f'<rect width="800" height="600" fill="#2a1808"/>', ridge(260, 160, "#3a2410", 311, step=9, rough=1.0)]
        b.append('<ellipse cx="420" cy="420" rx="320" ry="160" fill="#ffb030" opacity="0.25" filter="url(#soft6)"/>')
        r = rng(312)
        for _ in range(160):
            x, y = r.uniform(200, 760), r.uniform(380, 560)
            b.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="9" ry="4" fill="#f0c040" stroke="#8a6010" stroke-width="1"/>')
        b.append('<rect x="330" y="300" width="200" height="110" rx="6" fill="#6a3a12" stroke="#2b1709" stroke-width="4"/>'
                 '<path d="M330,300 Q430,220 530,300 Z" fill="#7a4418" stroke="#2b1709" stroke-width="4"/>'
                 '<rect x="420" y="320" width="20" height="26" fill="url(#brass)" stroke="#2b1709" stroke-width="2"/>')
        for _ in range(40):
            x, y = r.uniform(150, 780), r.uniform(200, 580)
            b.append(f'<polygon points="{star(x, y, r.uniform(3, 8), 1.2, 4)}" fill="#fff8c0" opacity="{r.uniform(0.5, 1):.2f}"/>')
        b.append(vignette(0.5))
    elif arg == "nightsky":
        # The closing scene: a deep night over the town, lanterns and bunting strung between the roofs and
        # bonfire light on the street. The middle band (the congratulation text) stays dark and plain.
        b = [sky("#050816", "#1c1a3a", gid="night"),
             '<ellipse cx="400" cy="600" rx="520" ry="170" fill="#ff9a40" opacity="0.22" filter="url(#soft6)"/>',
             stars_field(601, 70, h=200), f'<circle cx="680" cy="90" r="34" fill="#f4ecd0" opacity="0.9"/>',
             '<circle cx="668" cy="82" r="34" fill="#0b0e22" opacity="0.85"/>']
        r = rng(602)
        roofs = []
        x = -10
        while x < 810:
            bw = r.uniform(60, 120)
            top = r.uniform(470, 520)
            roofs.append((x, top, bw))
            b.append(f'<rect x="{x:.0f}" y="{top:.0f}" width="{bw:.0f}" height="{600 - top:.0f}" fill="#0a0710"/>')
            if r.random() < 0.5:
                b.append(f'<rect x="{x + bw * 0.1:.0f}" y="{top - 18:.0f}" width="{bw * 0.8:.0f}" height="20" fill="#0a0710"/>')
            for wx in range(int(x + 12), int(x + bw - 18), 26):
                if r.random() < 0.6:
                    b.append(f'<rect x="{wx}" y="{top + 22:.0f}" width="12" height="16" fill="#ffc860" opacity="{r.uniform(0.6, 0.95):.2f}"/>')
            x += bw + r.uniform(0, 14)
        # bunting and lanterns on strings between the roofs
        for k in range(len(roofs) - 1):
            x0, t0, w0 = roofs[k]
            x1, t1, _ = roofs[k + 1]
            ax, ay, bx2, by2 = x0 + w0 - 6, t0 - 6, x1 + 6, t1 - 6
            mx, my = (ax + bx2) / 2, max(ay, by2) + 26
            b.append(f'<path d="M{ax:.0f},{ay:.0f} Q{mx:.0f},{my:.0f} {bx2:.0f},{by2:.0f}" fill="none" stroke="#3a2a20" stroke-width="1.5"/>')
            for i in range(1, 6):
                t = i / 6
                px = (1 - t) ** 2 * ax + 2 * (1 - t) * t * mx + t * t * bx2
                py = (1 - t) ** 2 * ay + 2 * (1 - t) * t * my + t * t * by2
                col = ("#d4503a", "#f4d77a", "#4f8ad0", "#f4ecd0")[(i + k) % 4]
                b.append(f'<polygon points="{px - 5:.0f},{py:.0f} {px + 5:.0f},{py:.0f} {px:.0f},{py + 9:.0f}" fill="{col}" opacity="0.85"/>')
            b.append(f'<circle cx="{mx:.0f}" cy="{(my + max(ay, by2)) / 2 + 4:.0f}" r="14" fill="#ffb040" opacity="0.3" filter="url(#soft)"/>'
                     f'<circle cx="{mx:.0f}" cy="{(my + max(ay, by2)) / 2 + 4:.0f}" r="4" fill="#ffe0a0"/>')
        b.append('<rect y="585" width="800" height="15" fill="#07050c"/>')
    else:
        raise KeyError(arg)
    return svg(w, h, "".join(b))


# ------------------------------------------------------------------ level select map (937 x 937, four tiles)

STAGE_XY = [(154, 127), (418, 121), (548, 176), (591, 222), (448, 338), (402, 436), (514, 538), (617, 639), (677, 624), (697, 699)]


# What the stage map screen draws over the map, in map pixels: a 40 x 40 marker centred on each stage (the badge
# of the current stage 64 x 64) and the label "Stage N" in the 19-point caption font, centred under the marker
# with its top 25 pixels below the marker's centre.
MARKER_HALF, BADGE_HALF = 20, 32
STAGE_LABEL_TOP, STAGE_LABEL_H = 25, 22

# Each stage's place: its name and where it sits beside its marker ("left", "right" or "above"), clear of the
# stage labels, the markers and the trail.
PLACES = [("Dry Gulch", "left"), ("Red Canyon", "above"), ("Mesa Top", "above"), ("Saloon", "right"),
          ("Copper Mine", "right"), ("River Ford", "left"), ("Tumble Town", "left"), ("Sundown", "left"),
          ("Coyote Night", "above"), ("Gold Mine", "left")]
PLACE_SIZE = 17

# The trail from each stage to the next: a curve that leaves a marker sideways and never runs under a stage
# label (the labels sit right under the markers). Two control points per leg.
TRAIL_LEGS = [((230, 127), (340, 121)), ((490, 121), (500, 176)), ((580, 176), (591, 190)),
              ((545, 252), (448, 280)), ((395, 338), (380, 405)), ((470, 436), (514, 480)),
              ((580, 538), (617, 590)), ((640, 624), (655, 624)), ((745, 624), (745, 699))]

# The river: from the north-east edge, below the Saloon, across the trail between the Saloon and the Copper
# Mine, round the west of the Copper Mine and the River Ford, then south to the bottom edge.
RIVER = ("M937,70 C800,110 780,230 720,280 C680,310 560,300 470,284 C390,270 300,320 248,400 "
         "C225,480 285,700 268,937")


def _cubic(p0, p1, p2, p3, n=24):
    pts = []
    for k in range(n + 1):
        t = k / n
        u = 1 - t
        pts.append((u * u * u * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t * t * t * p3[0],
                    u * u * u * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t * t * t * p3[1]))
    return pts


def _path_points(d):
    """Points along a path of M and C commands (enough for clearance checks)."""
    nums = [float(v) for v in d.replace("M", " ").replace("C", " ").replace(",", " ").split()]
    xy = list(zip(nums[0::2], nums[1::2]))
    pts = [xy[0]]
    for k in range(1, len(xy) - 2, 3):
        pts += _cubic(pts[-1], xy[k], xy[k + 1], xy[k + 2])[1:]
    return pts


def _trail_points():
    pts = []
    for k, (c1, c2) in enumerate(TRAIL_LEGS):
        pts += _cubic(STAGE_XY[k], c1, c2, STAGE_XY[k + 1])
    return pts


def _boxes_hit(box, boxes, margin=0):
    x0, y0, x1, y1 = box
    return any(x0 - margin < b[2] and b[0] < x1 + margin and y0 - margin < b[3] and b[1] < y1 + margin for b in boxes)


def _label_boxes():
    """Boxes of everything the screen draws over the map, and of the place names: nothing else goes under them."""
    from svgkit import text_width

    boxes, names = [], []
    for k, (x, y) in enumerate(STAGE_XY):
        boxes.append((x - BADGE_HALF, y - BADGE_HALF, x + BADGE_HALF, y + BADGE_HALF))
        lw = text_width(f"Stage {k + 1}", 19, "smokum") / 2 + 3
        boxes.append((x - lw, y + STAGE_LABEL_TOP - 2, x + lw, y + STAGE_LABEL_TOP + STAGE_LABEL_H))
    for (x, y), (name, side) in zip(STAGE_XY, PLACES):
        w = text_width(name, PLACE_SIZE, "rye")
        if side == "left":
            bx, base, anchor = x - BADGE_HALF - 6 - w, y + 6, "end"
        elif side == "right":
            bx, base, anchor = x + BADGE_HALF + 6, y + 6, "start"
        else:
            bx, base, anchor = x - w / 2, y - BADGE_HALF - 8, "middle"
        names.append((name, (x - BADGE_HALF - 6 if side == "left" else x + BADGE_HALF + 6 if side == "right" else x),
                      base, anchor, (bx - 3, base - 15, bx + w + 3, base + 5)))
    return boxes, names


def map_body():
    M = 937
    b = [f'<rect width="{M}" height="{M}" fill="#e6cf9a"/>',
         f'<rect width="{M}" height="{M}" fill="#000" filter="url(#paperNoise)" opacity="0.9"/>']
    r = rng(401)
    # The map's name sits on a paper banner west of the river, away from the screen's own title at the top.
    bx, by, bw, bh = 20, 603, 212, 94
    banner = (bx, by, bx + bw, by + bh)
    compass = (750, 755, 890, 900)
    boxes, names = _label_boxes()
    name_boxes = [n[4] for n in names]
    keep_clear = boxes + name_boxes + [banner, compass]
    trail = _trail_points()
    river = _path_points(RIVER)

    # Nothing runs under a label: the trail and the river keep clear of every label, marker and name.
    for (x, y) in trail:
        if _boxes_hit((x - 3, y - 3, x + 3, y + 3), boxes[1::2] + name_boxes):
            raise ValueError(f"map: the trail runs under a label at ({x:.0f}, {y:.0f})")
    for (x, y) in river:
        if _boxes_hit((x - 10, y - 10, x + 10, y + 10), keep_clear):
            raise ValueError(f"map: the river runs under a label at ({x:.0f}, {y:.0f})")
    for k, a in enumerate(name_boxes):
        if _boxes_hit(a, boxes + name_boxes[:k] + name_boxes[k + 1:]):
            raise ValueError(f"map: the place name '{names[k][0]}' collides")

    def clear(x0, y0, x1, y1):
        if _boxes_hit((x0, y0, x1, y1), keep_clear, 6):
            return False
        near = lambda pts, d: any(x0 - d < px < x1 + d and y0 - d < py < y1 + d for px, py in pts)
        return not near(trail, 6) and not near(river, 12)

    b.append(f'<path d="{RIVER}" fill="none" stroke="#6a9ab0" stroke-width="18" opacity="0.8"/>')
    # mountains and mesas as little pen drawings
    for _ in range(60):
        x, y = r.uniform(20, 917), r.uniform(20, 917)
        s = r.uniform(14, 30)
        if not clear(x - s, y - s * 1.1, x + s, y):
            continue
        b.append(f'<path d="M{x - s},{y} L{x - s * 0.3},{y - s} L{x},{y - s * 0.6} L{x + s * 0.4},{y - s * 1.1} L{x + s},{y} Z" '
                 f'fill="#c08050" stroke="#5a3010" stroke-width="2" opacity="0.85"/>')
    for _ in range(40):
        x, y = r.uniform(20, 917), r.uniform(20, 917)
        if not clear(x - 6, y - 14, x + 6, y):
            continue
        b.append(f'<path d="M{x},{y} v-14 m0,6 h-5 v-5 m5,3 h5 v-6" stroke="#4a6a2a" stroke-width="3" fill="none" stroke-linecap="round"/>')
    # the trail joining the stages in order
    d = f"M{STAGE_XY[0][0]},{STAGE_XY[0][1]}" + "".join(
        f" C{c1[0]},{c1[1]} {c2[0]},{c2[1]} {STAGE_XY[k + 1][0]},{STAGE_XY[k + 1][1]}" for k, (c1, c2) in enumerate(TRAIL_LEGS))
    b.append(f'<path d="{d}" fill="none" stroke="#f2e0b0" stroke-width="9" stroke-linecap="round" opacity="0.6"/>')
    b.append(f'<path d="{d}" fill="none" stroke="#7a1810" stroke-width="5" stroke-dasharray="12 9" stroke-linecap="round"/>')
    # each place's name beside its own marker, on a faint paper patch
    for name, x, base, anchor, (x0, y0, x1, y1) in names:
        b.append(f'<rect x="{x0:.1f}" y="{y0:.1f}" width="{x1 - x0:.1f}" height="{y1 - y0:.1f}" rx="4" fill="#f2e0b0" opacity="0.55"/>')
        b.append(text(name, x, base, PLACE_SIZE, "rye", anchor, fill="#4a2a10"))
    # compass rose
    b.append(f'<g transform="translate(820,830)"><circle r="60" fill="none" stroke="#5a3010" stroke-width="2"/>'
             f'<polygon points="{star(0, 0, 56, 10, 4)}" fill="#7a4a20" stroke="#3a1a06" stroke-width="1.5"/>'
             + text("N", 0, -66, 20, "rye", fill="#3a1a06") + '</g>')
    b.append(f'<rect x="{bx + 4}" y="{by + 5}" width="{bw}" height="{bh}" rx="8" fill="#3a1a06" opacity="0.3"/>'
             f'<rect x="{bx}" y="{by}" width="{bw}" height="{bh}" rx="8" fill="#f2e0b0" stroke="#5a3010" stroke-width="3"/>'
             f'<rect x="{bx + 7}" y="{by + 7}" width="{bw - 14}" height="{bh - 14}" rx="5" fill="none" '
             f'stroke="#8a5a2b" stroke-width="1.5" stroke-dasharray="6 4"/>')
    for line, base in (("Dustrunner", by + 42), ("Territory", by + 78)):
        b.append(fancy_text(line, bx + bw / 2, base, 30, "rye", fill="#6a3a12", outline="#2b1709", ow=1.0,
                            shadow=False, fit=bw - 30))
    # burnt border, shaded with gradients rather than a blur so each tile draws its part of it alike
    edge = ('<linearGradient id="burnL" x1="0" x2="1"><stop offset="0" stop-color="#6a3a10" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#6a3a10" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="burnR" x1="1" x2="0"><stop offset="0" stop-color="#6a3a10" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#6a3a10" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="burnT" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#6a3a10" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#6a3a10" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="burnB" x1="0" y1="1" x2="0" y2="0"><stop offset="0" stop-color="#6a3a10" stop-opacity="0.6"/>'
            '<stop offset="1" stop-color="#6a3a10" stop-opacity="0"/></linearGradient>')
    e = 28
    b.append(f'<defs>{edge}</defs><rect width="{e}" height="{M}" fill="url(#burnL)"/>'
             f'<rect x="{M - e}" width="{e}" height="{M}" fill="url(#burnR)"/>'
             f'<rect width="{M}" height="{e}" fill="url(#burnT)"/><rect y="{M - e}" width="{M}" height="{e}" fill="url(#burnB)"/>')
    return "".join(b)


def map_tile(arg, w, h):
    i = int(arg)
    ox = 0 if i in (1, 3) else 468
    oy = 0 if i in (1, 2) else 468
    from svgkit import COMMON_DEFS
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{ox} {oy} {w} {h}">'
            f'<defs>{COMMON_DEFS}</defs>{map_body()}</svg>')


# ------------------------------------------------------------------ gallery sceneries (behind the mini-game window)

def gallery(arg, w, h):
    b = []
    if arg == "sg":
        # a painted prairie backdrop at dusk, darker than the money bags
        b = [sky("#2e3e5a", "#b86a48", w, h, "skyg"), stars_field(502, 30, w, 90), ridge(230, 50, "#5a3a3a", 503, w, h, flat_top=True),
             ridge(260, 30, "#3e2a24", 504, w, h), f'<rect y="260" width="{w}" height="{h - 260}" fill="#4a3220"/>',
             ground_noise(260, w, h), cactus(70, 300, 0.9, "#2a3018"), cactus(420, 290, 0.7, "#2a3018")]
    elif arg == "duck":
        b = [sky("#bfe0f0", "#f0e8c8", w, h, "skyd"), ridge(150, 40, "#7a9a5a", 511, w, h), f'<rect y="180" width="{w}" height="{h - 180}" fill="#3a7a9a"/>']
        r = rng(512)
        for _ in range(30):
            x = r.uniform(0, w)
            b.append(f'<path d="M{x},{h} q{r.uniform(-6, 6)},-60 {r.uniform(-10, 10)},{-r.uniform(60, 110)}" stroke="#4a6a2a" stroke-width="3" fill="none"/>')
    elif arg == "can":
        b = [sky("#f4d8a0", "#f0c080", w, h, "skyc"), ridge(200, 50, "#c07a48", 521, w, h, flat_top=True),
             f'<rect y="230" width="{w}" height="{h - 230}" fill="#c89058"/>', ground_noise(230, w, h)]
        for x in range(0, w, 60):
            b.append(f'<rect x="{x}" y="250" width="10" height="60" fill="#6a4420" stroke="#2b1709" stroke-width="1.5"/>')
        b.append(f'<rect x="0" y="262" width="{w}" height="8" fill="#7a5026"/><rect x="0" y="285" width="{w}" height="8" fill="#7a5026"/>')
    elif arg == "shootout":
        b = [sky("#f0c890", "#e8a868", w, h, "skys"), f'<rect y="250" width="{w}" height="{h - 250}" fill="#c08a50"/>',
             ground_noise(250, w, h), town(260, 531, "#6a4428", w, 1.2)]
    elif arg == "bandit":
        b = [plank_wall(w, h, 541, vertical=True), f'<rect width="{w}" height="{h}" fill="#1a0e06" opacity="0.35"/>']
    elif arg == "bow":
        b = [sky("#b8d8ec", "#f4e0b0", w, h, "skyb"), ridge(220, 60, "#9ab070", 551, w, h, opacity=0.8),
             ridge(250, 30, "#7a9050", 552, w, h), f'<rect y="250" width="{w}" height="{h - 250}" fill="#8aa050"/>',
             f'<rect y="290" width="{w}" height="{h - 290}" fill="#7a6a3a"/>', ground_noise(290, w, h)]
        r = rng(553)
        for _ in range(60):
            x = r.uniform(0, w)
            b.append(f'<path d="M{x:.0f},295 l{r.uniform(-4, 4):.0f},-{r.uniform(6, 14):.0f}" stroke="#4a6a2a" stroke-width="2"/>')
        b.append(cactus(60, 300, 0.8))
    else:
        raise KeyError(arg)
    b.append(sepia_wash(0.06, w, h))
    return svg(w, h, "".join(b))


# ------------------------------------------------------------------ splash pictures

def splash(arg, w, h):
    b = []
    if arg == "portal":
        b = [f'<rect width="{w}" height="{h}" fill="#120a04"/>', f'<circle cx="400" cy="260" r="220" fill="#5a3010" opacity="0.5" filter="url(#soft6)"/>',
             sheriff_star(400, 230, 110), fancy_text("Dustrunner Solitaire", 400, 430, 56, "rye", outline="#000", ow=3),
             text("a game of cards and six-shooters", 400, 480, 22, "rye", fill="#c9a86a")]
    elif arg == "indie":
        b = [f'<rect width="{w}" height="{h}" rx="20" fill="#1e120a"/>', f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="16" fill="none" stroke="{PAL["brass"]}" stroke-width="4"/>',
             text("an independent game", w / 2, 80, 26, "rye", fill="#c9a86a"),
             fancy_text("Dustrunner", w / 2, 170, 64, "rye", outline="#000", ow=3),
             fancy_text("Solitaire", w / 2, 240, 46, "rye", outline="#000", ow=2.5)]
    elif arg == "maker":
        b = [f'<rect width="{w}" height="{h}" rx="24" fill="#24160c"/>']
        # our mark: a horseshoe around a star
        b.append(f'<path d="M230,180 A70,70 0 1 1 370,180 L370,230 L340,230 L340,180 A40,40 0 1 0 260,180 L260,230 L230,230 Z" transform="translate(0,-40)" fill="#9a9aa0" stroke="#2b1709" stroke-width="4"/>')
        for (x, y) in ((240, 170), (240, 130), (262, 95), (338, 95), (360, 130), (360, 170)):
            b.append(f'<circle cx="{x}" cy="{y - 20}" r="4" fill="#2b1709"/>')
        b.append(sheriff_star(300, 130, 30))
        b.append(fancy_text("Dustrunner Works", 300, 270, 44, "rye", outline="#000", ow=2.5))
        b.append(text("presents", 300, 315, 24, "rye", fill="#c9a86a"))
    else:
        raise KeyError(arg)
    return svg(w, h, "".join(b))


RECIPES = {"stage": stage, "scene": scene, "map": map_tile, "gallery": gallery, "splash": splash}
