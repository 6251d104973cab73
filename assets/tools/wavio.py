"""WAV writing and level measurement (stdlib only)."""

import math
import os
import struct
import subprocess
import wave
from array import array


def write_wav(path, samples, rate, peak_db=-1.0, normalise=True):
    """Writes mono float samples as 16-bit PCM, scaled so the peak sits at peak_db."""
    peak = max((abs(s) for s in samples), default=0.0)
    gain = 1.0
    if normalise and peak > 0:
        gain = (10 ** (peak_db / 20.0)) / peak
    elif peak > 0.999:
        gain = 0.999 / peak
    pcm = array("h", (int(round(s * gain * 32767.0)) for s in samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(path, "rb") as w:
        n = w.getnframes()
        ch = w.getnchannels()
        rate = w.getframerate()
        width = w.getsampwidth()
        raw = w.readframes(n)
    if width == 2:
        a = array("h")
        a.frombytes(raw)
    else:
        a = array("h", ((b - 128) << 8 for b in raw))
    return a, ch, rate


def measure(path, tmpdir):
    """Length in seconds, peak and RMS level in dBFS of a WAV or OGG file."""
    if path.lower().endswith(".ogg"):
        os.makedirs(tmpdir, exist_ok=True)
        tmp = os.path.join(tmpdir, "measure.wav")
        subprocess.run(["oggdec", "-Q", "-o", tmp, path], check=True)
        path = tmp
    a, ch, rate = read_wav(path)
    if not a:
        return 0.0, -120.0, -120.0
    peak = max(abs(min(a)), abs(max(a))) / 32768.0
    rms = math.sqrt(sum(x * x for x in a) / len(a)) / 32768.0
    db = lambda v: 20 * math.log10(v) if v > 0 else -120.0
    return len(a) / ch / rate, db(peak), db(rms)
