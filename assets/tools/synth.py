"""A small deterministic synthesiser: oscillators, noise, envelopes, simple
filters and a plucked string, on plain Python lists of floats."""

import math
import random

TAU = 2 * math.pi


def silence(n):
    return [0.0] * n


def secs(t, rate):
    return int(t * rate)


def noise(n, seed=1):
    r = random.Random(seed)
    return [r.uniform(-1.0, 1.0) for _ in range(n)]


def osc(n, rate, freq, shape="sine", phase=0.0, freq_end=None, curve=1.0, vibrato=0.0, vib_rate=5.5):
    """Oscillator with an optional glide from freq to freq_end (curve shapes the glide)."""
    out = [0.0] * n
    ph = phase
    f0 = freq
    f1 = freq if freq_end is None else freq_end
    for i in range(n):
        t = i / n if n else 0.0
        f = f0 + (f1 - f0) * (t ** curve)
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * vib_rate * i / rate)
        ph += f / rate
        ph -= int(ph)
        if shape == "sine":
            v = math.sin(TAU * ph)
        elif shape == "square":
            v = 1.0 if ph < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * ph - 1.0
        elif shape == "tri":
            v = 4.0 * abs(ph - 0.5) - 1.0
        else:
            raise ValueError(shape)
        out[i] = v
    return out


def env_exp(n, rate, decay, attack=0.002):
    """Fast attack, exponential decay (decay = time constant in seconds)."""
    a = max(1, int(attack * rate))
    k = math.exp(-1.0 / (decay * rate)) if decay > 0 else 0.0
    out = [0.0] * n
    v = 1.0
    for i in range(n):
        if i < a:
            out[i] = i / a
        else:
            out[i] = v
            v *= k
    return out


def env_adsr(n, rate, a, d, s, r):
    out = [0.0] * n
    na, nd, nr = int(a * rate), int(d * rate), int(r * rate)
    for i in range(n):
        if i < na:
            v = i / max(1, na)
        elif i < na + nd:
            v = 1.0 - (1.0 - s) * (i - na) / max(1, nd)
        else:
            v = s
        if i >= n - nr:
            v *= (n - i) / max(1, nr)
        out[i] = v
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def gain(a, g):
    return [x * g for x in a]


def mix_into(buf, pos, wave, g=1.0, wrap=False):
    """Adds wave into buf at pos; with wrap the part past the end comes back at the start."""
    n = len(wave)
    L = len(buf)
    if pos < 0:
        wave = wave[-pos:]
        n = len(wave)
        pos = 0
    end = min(L, pos + n)
    m = end - pos
    if m > 0:
        buf[pos:end] = [x + y * g for x, y in zip(buf[pos:end], wave[:m])]
    if wrap and n > m:
        rest = wave[m:]
        k = 0
        while rest:
            chunk = rest[:L]
            buf[0:len(chunk)] = [x + y * g for x, y in zip(buf[0:len(chunk)], chunk)]
            rest = rest[L:]
            k += 1


def lowpass(a, rate, cutoff):
    """One-pole low-pass; cutoff may be a number or a list (per sample)."""
    out = [0.0] * len(a)
    y = 0.0
    if isinstance(cutoff, (int, float)):
        k = 1.0 - math.exp(-TAU * cutoff / rate)
        for i, x in enumerate(a):
            y += k * (x - y)
            out[i] = y
    else:
        for i, x in enumerate(a):
            k = 1.0 - math.exp(-TAU * cutoff[i] / rate)
            y += k * (x - y)
            out[i] = y
    return out


def highpass(a, rate, cutoff):
    lp = lowpass(a, rate, cutoff)
    return [x - y for x, y in zip(a, lp)]


def bandpass(a, rate, freq, q=5.0):
    """Biquad band-pass (constant peak gain)."""
    w0 = TAU * freq / rate
    alpha = math.sin(w0) / (2 * q)
    b0, b1, b2 = alpha, 0.0, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w0), 1 - alpha
    b0, b1, b2, a1, a2 = b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0
    out = [0.0] * len(a)
    x1 = x2 = y1 = y2 = 0.0
    for i, x in enumerate(a):
        y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out[i] = y
    return out


def pluck(rate, freq, dur, bright=0.5, decay=0.996, seed=1):
    """Karplus-Strong plucked string."""
    n = int(dur * rate)
    period = max(2, int(rate / freq))
    r = random.Random(seed)
    buf = [r.uniform(-1, 1) for _ in range(period)]
    # soften the excitation for a darker tone
    for _ in range(int((1.0 - bright) * 4)):
        buf = [(buf[i] + buf[i - 1]) * 0.5 for i in range(period)]
    out = [0.0] * n
    idx = 0
    prev = 0.0
    for i in range(n):
        v = buf[idx]
        nxt = buf[(idx + 1) % period]
        nv = decay * (0.5 * (v + nxt))
        buf[idx] = nv
        out[i] = v
        idx += 1
        if idx == period:
            idx = 0
    # quick fade at the end to avoid a click
    f = min(n, int(0.01 * rate))
    for i in range(f):
        out[n - 1 - i] *= i / f
    return out


def fade(a, rate, fin=0.0, fout=0.0):
    n = len(a)
    ni, no = int(fin * rate), int(fout * rate)
    for i in range(min(ni, n)):
        a[i] *= i / ni
    for i in range(min(no, n)):
        a[n - 1 - i] *= i / no
    return a


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def drive(a, amount=2.0):
    """Soft saturation."""
    k = math.tanh(amount)
    return [math.tanh(x * amount) / k for x in a]


def echo(a, rate, delay, fb=0.35, taps=4):
    d = int(delay * rate)
    out = a + [0.0] * (d * taps)
    g = 1.0
    for t in range(1, taps + 1):
        g *= fb
        for i, x in enumerate(a):
            out[i + d * t] += x * g
    return out


def midi_freq(m):
    return 440.0 * 2 ** ((m - 69) / 12.0)


NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_midi(name):
    """'E4', 'F#3', 'Bb2' -> MIDI number."""
    n = NOTE_INDEX[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return n + 12 * (int(rest) + 1)
