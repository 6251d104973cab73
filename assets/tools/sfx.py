"""Sound effects: each recipe is a few lines of parameters for the
synthesiser. Voice shouts come from espeak-ng and are shaped with sox."""

import math
import os
import random
import subprocess

from synth import (bandpass, concat, drive, echo, env_adsr, env_exp, fade, gain, highpass, lowpass, midi_freq,
                   mix_into, mul, noise, note_midi, osc, pluck, secs, silence)
from wavio import write_wav

RATE = 44100


def n_(t):
    return secs(t, RATE)


def burst(t, decay, seed, lp=None, hp=None, bp=None, q=4.0):
    s = noise(n_(t), seed)
    if bp:
        s = bandpass(s, RATE, bp, q)
    if lp:
        s = lowpass(s, RATE, lp)
    if hp:
        s = highpass(s, RATE, hp)
    return mul(s, env_exp(len(s), RATE, decay, 0.0005))


def tone(t, f, decay, shape="sine", f_end=None, attack=0.002):
    s = osc(n_(t), RATE, f, shape, freq_end=f_end)
    return mul(s, env_exp(len(s), RATE, decay, attack))


def partials(t, freqs, decay, amps=None):
    out = silence(n_(t))
    amps = amps or [1.0 / (i + 1) for i in range(len(freqs))]
    for f, a in zip(freqs, amps):
        mix_into(out, 0, tone(t, f, decay * (1.0 - 0.1 * freqs.index(f) / len(freqs))), a)
    return out


def place(total, events):
    """events: (time, wave, gain)"""
    out = silence(n_(total))
    for t, w, g in events:
        mix_into(out, n_(t), w, g)
    return out


# ------------------------------------------------------------------ recipes

def card():
    slap = burst(0.08, 0.012, 11, bp=2600, q=1.2)
    thump = tone(0.08, 180, 0.02, f_end=90)
    return place(0.12, [(0, slap, 1.0), (0, thump, 0.5), (0.006, burst(0.05, 0.008, 12, bp=5000, q=2), 0.4)])


def gunshot():
    crack = burst(0.25, 0.03, 21, lp=9000)
    body = lowpass(burst(0.9, 0.18, 22), RATE, 900)
    boom = tone(0.9, 70, 0.22, f_end=40)
    s = place(1.2, [(0, crack, 1.0), (0, body, 1.4), (0, boom, 0.8)])
    return drive(echo(s, RATE, 0.18, 0.25, 3), 1.5)


def ricochet():
    shot = place(0.3, [(0, burst(0.2, 0.025, 31, lp=7000), 0.7)])
    whine = mul(osc(n_(0.75), RATE, 3400, "sine", freq_end=1400, curve=0.7, vibrato=0.02, vib_rate=30),
                env_adsr(n_(0.75), RATE, 0.01, 0.1, 0.6, 0.4))
    return place(0.95, [(0, shot, 1.0), (0.04, whine, 0.45)])


def emptychamber():
    c1 = burst(0.05, 0.004, 41, bp=3200, q=6)
    c2 = burst(0.08, 0.01, 42, bp=1800, q=8)
    return place(0.2, [(0, c1, 1.0), (0.035, c2, 0.8)])


def clink(seed, base=2300):
    r = random.Random(seed)
    f = base * r.uniform(0.9, 1.15)
    return partials(0.35, [f, f * 1.48, f * 2.27, f * 3.1], 0.09, [1.0, 0.6, 0.4, 0.25])


def coins():
    r = random.Random(51)
    ev = []
    t = 0.0
    for i in range(8):
        ev.append((t, clink(500 + i), r.uniform(0.5, 1.0)))
        t += r.uniform(0.03, 0.09)
    ev.append((0, burst(0.4, 0.12, 52, bp=6000, q=1.5), 0.15))
    return place(t + 0.4, ev)


def coin():
    return place(0.45, [(0, clink(61, 2600), 1.0), (0.11, clink(62, 2650), 0.5), (0.18, clink(63, 2700), 0.25)])


def cockhammer():
    a = burst(0.06, 0.006, 71, bp=2400, q=5)
    b = burst(0.08, 0.008, 72, bp=1500, q=6)
    ring = partials(0.12, [3100, 4700], 0.02, [0.3, 0.2])
    return place(0.25, [(0, a, 0.9), (0.09, b, 1.0), (0.09, ring, 1.0)])


def tick():
    return place(0.08, [(0, burst(0.06, 0.006, 81, bp=2200, q=8), 1.0), (0, tone(0.03, 1800, 0.006), 0.3)])


def timelowtick():
    return place(0.16, [(0, burst(0.05, 0.005, 91, bp=3000, q=8), 0.8), (0, tone(0.12, 1320, 0.04, "square"), 0.35),
                        (0.06, tone(0.08, 1760, 0.03, "square"), 0.25)])


def alarmclock():
    n = n_(1.6)
    out = silence(n)
    bell = partials(0.2, [2100, 2100 * 2.76, 2100 * 5.4], 0.08, [1.0, 0.45, 0.2])
    t = 0.0
    i = 0
    while t < 1.35:
        mix_into(out, n_(t), bell, 0.7 if i % 2 else 0.55)
        mix_into(out, n_(t), burst(0.02, 0.003, 100 + i, bp=4000, q=3), 0.3)
        t += 0.045
        i += 1
    return fade(out, RATE, 0.0, 0.25)


def whoosh(up):
    n = n_(0.55)
    s = noise(n, 111 if up else 112)
    f0, f1 = (300.0, 3200.0) if up else (3200.0, 300.0)
    out = [0.0] * n
    # sweep a resonant band through the noise
    y1 = y2 = x1 = x2 = 0.0
    for i, x in enumerate(s):
        t = i / n
        f = f0 * (f1 / f0) ** t
        w0 = 2 * math.pi * f / RATE
        alpha = math.sin(w0) / 6.0
        a0 = 1 + alpha
        y = (alpha * x - alpha * x2 + 2 * math.cos(w0) * y1 - (1 - alpha) * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return mul(out, env_adsr(n, RATE, 0.18 if up else 0.03, 0.1, 0.8, 0.3 if up else 0.2))


def zoomin():
    return whoosh(True)


def zoomout():
    return whoosh(False)


def invalid():
    a = lowpass(osc(n_(0.28), RATE, 150, "square", freq_end=95), RATE, 1200)
    return mul(a, env_adsr(len(a), RATE, 0.005, 0.05, 0.7, 0.1))


def arrowhit():
    thunk = tone(0.3, 160, 0.06, f_end=70)
    knock = burst(0.2, 0.03, 121, bp=700, q=4)
    quiver = mul(osc(n_(0.35), RATE, 38, "tri"), env_exp(n_(0.35), RATE, 0.1))
    return place(0.4, [(0, thunk, 1.0), (0, knock, 0.8), (0.01, burst(0.02, 0.004, 122, hp=3000), 0.4),
                       (0.01, mul(quiver, burst(0.35, 0.1, 123, bp=400, q=2)), 0.6)])


def bowfired():
    twang = pluck(RATE, 98, 0.5, bright=0.8, decay=0.985, seed=131)
    swish = burst(0.3, 0.08, 132, bp=1400, q=1.5)
    return place(0.6, [(0, twang, 1.0), (0.01, swish, 0.5)])


def quack():
    out = silence(n_(0.42))
    for k, (t, d) in enumerate(((0.0, 0.13), (0.14, 0.24))):
        n = n_(d)
        src = osc(n, RATE, 360 if k == 0 else 330, "saw", freq_end=260 if k == 0 else 200)
        f1 = bandpass(src, RATE, 1100, 3)
        f2 = bandpass(src, RATE, 2600, 4)
        v = [a + 0.6 * b for a, b in zip(f1, f2)]
        v = mul(v, env_adsr(n, RATE, 0.01, 0.03, 0.8, 0.05))
        mix_into(out, n_(t), drive(v, 2.5), 1.0)
    return out


def candrop():
    ev = []
    for i, (t, g) in enumerate(((0.0, 1.0), (0.16, 0.6), (0.27, 0.35), (0.34, 0.2))):
        f = 900 * (1 + 0.05 * i)
        ev.append((t, partials(0.3, [f, f * 1.52, f * 2.48, f * 3.44, f * 4.9], 0.05), g))
        ev.append((t, burst(0.05, 0.008, 140 + i, hp=2000), g * 0.4))
    return place(0.75, ev)


def endsound():
    ev = []
    for i, (m, t, d) in enumerate(((55, 0.0, 0.35), (54, 0.38, 0.35), (53, 0.76, 0.35), (52, 1.14, 0.9))):
        n = n_(d)
        f = midi_freq(m)
        src = osc(n, RATE, f, "saw", vibrato=0.012 if i == 3 else 0.0, vib_rate=5)
        cut = [400 + 1400 * math.sin(math.pi * min(1.0, j / n * 1.5)) for j in range(n)]
        v = mul(lowpass(src, RATE, cut), env_adsr(n, RATE, 0.03, 0.05, 0.8, 0.08))
        ev.append((t, v, 1.0))
    return place(2.1, ev)


def knifestab():
    swish = burst(0.18, 0.05, 151, bp=2500, q=1.2)
    stab = tone(0.2, 210, 0.04, f_end=90)
    ring = partials(0.6, [3800, 5300, 7100], 0.15, [0.5, 0.3, 0.2])
    return place(0.7, [(0, swish, 0.6), (0.12, stab, 1.0), (0.12, burst(0.08, 0.015, 152, bp=900, q=3), 0.8), (0.12, ring, 0.25)])


def firework(i):
    r = random.Random(160 + i)
    ev = []
    t0 = 0.0
    if i in (1, 3, 5):
        whistle = mul(osc(n_(0.7), RATE, 900 + 200 * i, "sine", freq_end=2400 + 150 * i, vibrato=0.01, vib_rate=12),
                      env_adsr(n_(0.7), RATE, 0.05, 0.1, 0.6, 0.1))
        ev.append((0, whistle, 0.25))
        t0 = 0.7
    boom = lowpass(burst(1.4, 0.35 + 0.05 * i, 170 + i), RATE, 500 + 100 * i)
    ev.append((t0, boom, 1.4))
    ev.append((t0, tone(1.0, 55 + 5 * i, 0.25, f_end=35), 0.7))
    for k in range(25 + 5 * i):
        ev.append((t0 + 0.15 + r.uniform(0, 1.1), burst(0.03, 0.004, 200 + 37 * i + k, hp=2500), r.uniform(0.15, 0.4)))
    return place(t0 + 1.6, ev)


def buttonmo():
    return place(0.14, [(0, pluck(RATE, 1318.5, 0.13, 0.9, 0.99, seed=181), 0.6), (0, burst(0.02, 0.003, 182, bp=4000, q=3), 0.2)])


def buttonclick():
    return place(0.16, [(0, burst(0.04, 0.004, 191, bp=2800, q=6), 1.0), (0.045, burst(0.06, 0.007, 192, bp=1600, q=7), 0.9),
                        (0.045, tone(0.08, 120, 0.02), 0.4)])


def gbu():
    """Round-start call: a whistled figure over a low twang."""
    ev = []
    notes = [(0.0, 0.18, "A5", None), (0.2, 0.18, "D6", None), (0.4, 0.5, "A5", "E6"), (1.0, 0.18, "E6", None), (1.2, 0.9, "D6", "A5")]
    for t, d, a, b in notes:
        n = n_(d)
        f = midi_freq(note_midi(a))
        fe = midi_freq(note_midi(b)) if b else None
        wsl = osc(n, RATE, f, "sine", freq_end=fe, curve=3.0, vibrato=0.008, vib_rate=6)
        breath = bandpass(noise(n, int(t * 100) + 7), RATE, f, 12)
        v = [x + 0.8 * y for x, y in zip(wsl, breath)]
        ev.append((t, mul(v, env_adsr(n, RATE, 0.02, 0.05, 0.85, 0.06)), 0.6))
    ev.append((0.0, pluck(RATE, midi_freq(note_midi("D2")), 1.6, 0.7, 0.997, seed=11), 0.9))
    ev.append((1.0, pluck(RATE, midi_freq(note_midi("A1")), 1.4, 0.7, 0.997, seed=12), 0.8))
    return echo(place(2.3, ev), RATE, 0.22, 0.25, 2)


def splash():
    ev = []
    for k, m in enumerate(["E3", "B3", "E4", "G#4", "B4", "E5"]):
        ev.append((k * 0.07, pluck(RATE, midi_freq(note_midi(m)), 2.2, 0.6, 0.997, seed=300 + k), 0.5))
    n = n_(1.2)
    w = osc(n, RATE, midi_freq(note_midi("B5")), "sine", freq_end=midi_freq(note_midi("E6")), curve=4, vibrato=0.01)
    ev.append((0.6, mul(w, env_adsr(n, RATE, 0.05, 0.1, 0.8, 0.4)), 0.3))
    return place(2.8, ev)


RECIPES = {
    "card": card, "gunshot": gunshot, "ricochet": ricochet, "emptychamber": emptychamber, "coins": coins, "coin": coin,
    "cockhammer": cockhammer, "tick": tick, "timelowtick": timelowtick, "alarmclock": alarmclock, "zoomin": zoomin,
    "zoomout": zoomout, "invalid": invalid, "arrowhit": arrowhit, "bowfired": bowfired, "quack": quack, "candrop": candrop,
    "endsound": endsound, "knifestab": knifestab, "buttonmo": buttonmo, "buttonclick": buttonclick, "gbu": gbu,
    "splash": splash,
}
for _i in range(1, 6):
    RECIPES[f"firework{_i}"] = (lambda i: (lambda: firework(i)))(_i)

# Peak levels: quiet interface sounds, loud shots.
LEVEL_DB = {"buttonmo": -9.0, "buttonclick": -6.0, "tick": -6.0, "card": -4.0, "bowfired": -5.0, "gunshot": -3.5}


def render_sfx(name, wav):
    samples = RECIPES[name]()
    write_wav(wav, samples, RATE, peak_db=LEVEL_DB.get(name, -3.0))


# ------------------------------------------------------------------ voices

VOICES = {
    # text, espeak voice, pitch, speed, sox effects
    "yeehaaa": ("yee haaaaaw!", "en-us+m3", 75, 150, ["pitch", "150", "tempo", "0.9", "overdrive", "4", "reverb", "20"]),
    "yahoo": ("yah hooooo!", "en-us+m1", 70, 150, ["pitch", "100", "overdrive", "3", "reverb", "15"]),
    "yipee": ("yippee eye yay!", "en-us+m7", 85, 170, ["pitch", "200", "reverb", "15"]),
    "ouch": ("ouch!", "en-us+m2", 50, 140, ["pitch", "-100", "overdrive", "3"]),
    "boo": ("boooooo", "en-us+m4", 30, 110, ["pitch", "-200", "reverb", "40"]),
}


def render_voice(name, wav, tmpdir):
    txt, voice, pitch, speed, fx = VOICES[name]
    raw = os.path.join(tmpdir, f"voice-{name}-raw.wav")
    layers = [(0, pitch)] if name != "boo" else [(0, pitch), (1, pitch + 15), (2, pitch - 10)]
    parts = []
    for k, p in layers:
        rp = raw.replace(".wav", f"-{k}.wav")
        v = voice if k == 0 else voice.replace("+m4", ["+m4", "+m6", "+m2"][k])
        subprocess.run(["espeak-ng", "-v", v, "-p", str(p), "-s", str(speed), "-a", "180", "-w", rp, txt], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        parts.append(rp)
    src = parts[0]
    if len(parts) > 1:
        src = raw.replace(".wav", "-mix.wav")
        subprocess.run(["sox", "-m"] + parts + [src], check=True)
    subprocess.run(["sox", src, "-r", "44100", "-c", "1", "-b", "16", wav, "gain", "-10"] + fx
                   + ["highpass", "120", "fade", "t", "0.01", "0", "0.05", "norm", "-2"], check=True)
