"""Renders a song from a .notes file: tempo, one chord per bar (or two with
"X:Y"), an accompaniment style, percussion and a lead melody written as notes
with lengths in eighths ("E4/2", "-/1" is a rest). "melody auto <seed>" asks
for a melody made from the chords instead. Loops wrap their tails to the start
so the file repeats without a click."""

import math
import random
import sys

from synth import (bandpass, env_adsr, env_exp, highpass, lowpass, midi_freq, mix_into, mul, noise, note_midi,
                   osc, pluck, silence)
from wavio import write_wav

RATE = 22050

QUALITY = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11], "dim": [0, 3, 6]}


def parse_chord(name):
    root = name[0]
    rest = name[1:]
    if rest[:1] in ("#", "b"):
        root += rest[0]
        rest = rest[1:]
    pc = note_midi(root + "0") % 12
    return pc, QUALITY[rest]


def voicing(pc, q):
    """Guitar-like voicing between E3 and E4 plus a bass root."""
    notes = []
    base = 52  # E3
    for iv in q:
        m = (pc + iv - base) % 12 + base
        notes.append(m)
    notes.sort()
    notes.append(notes[0] + 12)
    return notes


class Song:
    def __init__(self, path):
        self.tempo = 110
        self.bars = []
        self.style = "train"
        self.perc = "shaker"
        self.lead = "whistle"
        self.melody = []
        self.auto = None
        self.loop = True
        self.lead_gain = 0.5
        self.swing = 0.0
        self.repeat = 1
        with open(path) as f:
            for line in f:
                line = line.strip()
                if line.startswith("#"):
                    continue
                if not line:
                    continue
                key, _, val = line.partition(" ")
                val = val.strip()
                if key == "tempo":
                    self.tempo = float(val)
                elif key == "chords":
                    self.bars += [t for t in val.split() if t != "|"]
                elif key == "style":
                    self.style = val
                elif key == "perc":
                    self.perc = val
                elif key == "lead":
                    self.lead = val
                elif key == "lead_gain":
                    self.lead_gain = float(val)
                elif key == "swing":
                    self.swing = float(val)
                elif key == "melody":
                    if val.startswith("auto"):
                        self.auto = int(val.split()[1])
                    else:
                        for t in val.split():
                            if t == "|":
                                continue
                            n, _, d = t.partition("/")
                            self.melody.append((n, int(d or 1)))
                elif key == "ending":
                    self.loop = val != "yes"
                elif key == "repeat":
                    self.repeat = int(val)
                else:
                    raise ValueError(f"{path}: unknown key {key}")
        self.bars = self.bars * self.repeat
        if self.auto is not None:
            self.melody = auto_melody(self.bars, self.auto)
        else:
            self.melody = self.melody * self.repeat


def auto_melody(bars, seed):
    """A tune from the chords: chord tones on strong beats, steps between, a breath every two bars."""
    r = random.Random(seed)
    out = []
    prev = 64
    rhythms = [[2, 2, 2, 2], [3, 1, 2, 2], [2, 1, 1, 4], [4, 2, 2], [1, 1, 2, 4], [2, 2, 4], [6, 2], [3, 3, 2]]
    motif = [r.choice(rhythms) for _ in range(4)]
    for bi, b in enumerate(bars):
        chord = b.split(":")[0]
        pc, q = parse_chord(chord)
        tones = sorted({(pc + iv) % 12 for iv in q})
        rh = motif[bi % 4] if bi % 8 < 6 else [4, 4]
        if bi % 4 == 3 and r.random() < 0.6:
            rh = rh[:-1] + [-rh[-1]]  # end of phrase: rest
        for k, d in enumerate(rh):
            if d < 0:
                out.append(("-", -d))
                continue
            # candidates: chord tones near the previous note, or a scale step on weak beats
            cands = []
            for m in range(57, 82):
                if m % 12 in tones or (k % 2 == 1 and m % 12 in [(pc + s) % 12 for s in (2, 5, 9)]):
                    cands.append(m)
            cands.sort(key=lambda m: abs(m - prev) + r.uniform(0, 4) + (3 if m == prev else 0))
            m = cands[0] if r.random() < 0.7 else cands[min(2, len(cands) - 1)]
            prev = m
            out.append((m, d))
    return out


_cache = {}


def string(freq, dur, bright, decay, seed):
    key = (round(freq, 2), round(dur, 3), bright, decay, seed)
    w = _cache.get(key)
    if w is None:
        w = pluck(RATE, freq, dur, bright, decay, seed)
        _cache[key] = w
    return w


def lead_note(kind, m, dur):
    n = int(dur * RATE)
    f = midi_freq(m)
    if kind == "banjo":
        w = string(f, min(dur, 0.6) + 0.25, 0.95, 0.985, 3)
        return [x * 0.9 for x in w]
    if kind == "whistle":
        s = osc(n, RATE, f, "sine", vibrato=0.006, vib_rate=5.5)
        b = bandpass(noise(n, m), RATE, f, 15)
        v = [x + 0.5 * y for x, y in zip(s, b)]
        return mul(v, env_adsr(n, RATE, 0.03, 0.05, 0.8, min(0.1, dur * 0.4)))
    if kind == "harmonica":
        s1 = osc(n, RATE, f, "square", vibrato=0.008, vib_rate=6)
        s2 = osc(n, RATE, f * 2.005, "saw")
        v = lowpass([0.6 * x + 0.3 * y for x, y in zip(s1, s2)], RATE, 2200)
        return mul(v, env_adsr(n, RATE, 0.04, 0.08, 0.7, min(0.08, dur * 0.3)))
    if kind == "guitar":
        return string(f, dur + 0.3, 0.75, 0.993, 5)
    raise ValueError(kind)


def render_song(path, wav):
    s = Song(path)
    beat = 60.0 / s.tempo
    bar = 4 * beat
    total_bars = len(s.bars)
    length = total_bars * bar
    tail = 0.0 if s.loop else 3.0
    buf = silence(int((length + tail) * RATE))
    wrap = s.loop

    def put(t, w, g):
        mix_into(buf, int(t * RATE), w, g, wrap=wrap)

    def sw(t_in_beats):
        # swing the off-beat eighths
        frac = t_in_beats - math.floor(t_in_beats)
        return t_in_beats + (s.swing * 0.5 if abs(frac - 0.5) < 1e-6 else 0.0)

    for bi, b in enumerate(s.bars):
        halves = b.split(":")
        for hi in range(2):
            chord = halves[min(hi, len(halves) - 1)]
            pc, q = parse_chord(chord)
            v = voicing(pc, q)
            root = pc + 36 if pc + 36 >= 40 else pc + 48
            fifth = root + 7 if root + 7 <= 52 else root - 5
            t0 = bi * bar + hi * 2 * beat
            if s.style == "train":
                put(t0, string(midi_freq(root if hi == 0 else fifth), beat * 1.2, 0.35, 0.996, 1), 0.55)
                for k, m in enumerate(v):
                    put(t0 + beat + 0.012 * k, string(midi_freq(m), beat * 0.9, 0.6, 0.99, 2 + k % 3), 0.16)
            elif s.style == "gallop":
                for e, (m, g) in enumerate(((root, 0.55), (root, 0.3), (fifth, 0.45), (root + 12, 0.25))):
                    put(t0 + sw(e * 0.5) * beat, string(midi_freq(m), beat * 0.6, 0.4, 0.993, 1), g)
                for k, m in enumerate(v):
                    put(t0 + beat + 0.01 * k, string(midi_freq(m), beat * 0.7, 0.6, 0.99, 2 + k % 3), 0.14)
            elif s.style == "ballad":
                if hi == 0:
                    put(t0, string(midi_freq(root), bar * 1.1, 0.3, 0.998, 1), 0.5)
                for k, m in enumerate(v + v[-2::-1]):
                    put(t0 + k * beat / 3.5, string(midi_freq(m), beat * 2.2, 0.55, 0.996, 2 + k % 3), 0.12)
            else:
                raise ValueError(s.style)
            # percussion
            for e in range(4):
                te = t0 + sw(e * 0.5) * beat
                if s.perc in ("shaker", "full"):
                    hit = mul(highpass(noise(int(0.05 * RATE), bi * 17 + hi * 5 + e), RATE, 4000), env_exp(int(0.05 * RATE), RATE, 0.012))
                    put(te, hit, 0.10 if e % 2 else 0.06)
                if s.perc in ("blocks", "full") and e == 2:
                    blk = mul(bandpass(noise(int(0.06 * RATE), 99 + e), RATE, 1700, 9), env_exp(int(0.06 * RATE), RATE, 0.01))
                    put(te, blk, 0.8)
                if s.perc == "full" and e == 0:
                    kick = mul(osc(int(0.18 * RATE), RATE, 90, "sine", freq_end=45), env_exp(int(0.18 * RATE), RATE, 0.06))
                    put(te, kick, 0.35)

    # lead
    t = 0.0
    for n, d in s.melody:
        dur = d * beat / 2
        if n != "-":
            m = n if isinstance(n, int) else note_midi(n)
            put(t, lead_note(s.lead, m, dur), s.lead_gain)
        t += dur

    if not s.loop:
        pc, q = parse_chord(s.bars[-1].split(":")[-1])
        for k, m in enumerate(voicing(pc, q)):
            put(length + 0.02 * k, string(midi_freq(m), 2.8, 0.6, 0.998, k), 0.2)
        put(length, string(midi_freq(pc + 36), 2.8, 0.3, 0.998, 1), 0.5)
    write_wav(wav, buf, RATE, peak_db=-2.0)


if __name__ == "__main__":
    render_song(sys.argv[1], sys.argv[2])
