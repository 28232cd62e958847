#!/usr/bin/python3
"""Synthesise the game's sound effects into content/sounds/*.wav.

Standard library only (wave, math, random with fixed seeds), so the output is
bit-for-bit the same on every run. 44.1 kHz, 16-bit, mono. Every sound gets a
short fade in and out (no clicks) and is loudness-matched: scaled so that its
loudest 100 ms window has the same RMS (TARGET_DBFS), then soft-limited to a
peak of PEAK_DBFS.
"""
import array
import math
import random
import wave

from common import SOUNDS, ensure_dir, log

SR = 44100
TARGET_DBFS = -16.0
PEAK_DBFS = -1.0
TAU = 2 * math.pi


# --------------------------------------------------------------------------
# building blocks
# --------------------------------------------------------------------------
def silence(sec):
    return [0.0] * int(sec * SR)


def mix(dst, src, at=0.0, gain=1.0):
    i0 = int(at * SR)
    need = i0 + len(src)
    if need > len(dst):
        dst.extend([0.0] * (need - len(dst)))
    for i, v in enumerate(src):
        dst[i0 + i] += v * gain
    return dst


def env_ad(n, attack, decay_tau, hold=0.0):
    """Attack (s) then exponential decay with time constant decay_tau (s)."""
    a = max(1, int(attack * SR))
    h = int(hold * SR)
    out = []
    for i in range(n):
        if i < a:
            out.append(0.5 - 0.5 * math.cos(math.pi * i / a))
        elif i < a + h:
            out.append(1.0)
        else:
            out.append(math.exp(-(i - a - h) / (decay_tau * SR)))
    return out


def bell_env(n, peak_at):
    """Smooth rise and fall (sin^2 shaped), peaking at peak_at (0..1)."""
    out = []
    for i in range(n):
        t = i / max(1, n - 1)
        if t < peak_at:
            x = t / peak_at
        else:
            x = 1 - (t - peak_at) / (1 - peak_at)
        out.append(math.sin(math.pi / 2 * x) ** 2)
    return out


class Biquad:
    """RBJ cookbook biquad, coefficients can be changed on the fly."""

    def __init__(self):
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0
        self.set_bandpass(1000, 1)

    def _set(self, b0, b1, b2, a0, a1, a2):
        self.b0, self.b1, self.b2 = b0 / a0, b1 / a0, b2 / a0
        self.a1, self.a2 = a1 / a0, a2 / a0

    def set_bandpass(self, f, q):
        w = TAU * min(f, SR * 0.45) / SR
        al = math.sin(w) / (2 * q)
        self._set(al, 0, -al, 1 + al, -2 * math.cos(w), 1 - al)

    def set_lowpass(self, f, q=0.707):
        w = TAU * min(f, SR * 0.45) / SR
        al = math.sin(w) / (2 * q)
        c = math.cos(w)
        self._set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + al, -2 * c, 1 - al)

    def set_highpass(self, f, q=0.707):
        w = TAU * min(f, SR * 0.45) / SR
        al = math.sin(w) / (2 * q)
        c = math.cos(w)
        self._set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + al, -2 * c, 1 - al)

    def __call__(self, x):
        y = self.b0 * x + self.b1 * self.x1 + self.b2 * self.x2 - self.a1 * self.y1 - self.a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


def noise(n, seed):
    r = random.Random(seed)
    return [r.uniform(-1, 1) for _ in range(n)]


def swept_filter(sig, freq_of_t, q, kind="band", block=32):
    f = Biquad()
    out = []
    n = len(sig)
    for i, x in enumerate(sig):
        if i % block == 0:
            fr = freq_of_t(i / n)
            if kind == "band":
                f.set_bandpass(fr, q)
            elif kind == "low":
                f.set_lowpass(fr, q)
            else:
                f.set_highpass(fr, q)
        out.append(f(x))
    return out


def tone(freq_of_t, dur, partials=((1, 1.0),), phase=0.0, vibrato=(0.0, 0.0), vib_delay=0.0):
    """Additive tone; freq_of_t(t in s) -> Hz. partials: (ratio, amplitude)."""
    n = int(dur * SR)
    out = []
    ph = phase
    vr, vd = vibrato
    for i in range(n):
        t = i / SR
        f = freq_of_t(t)
        if vd and t > vib_delay:
            depth = vd * min(1.0, (t - vib_delay) / 0.15)
            f *= 1 + depth * math.sin(TAU * vr * (t - vib_delay))
        ph += TAU * f / SR
        v = 0.0
        for ratio, amp in partials:
            v += amp * math.sin(ph * ratio)
        out.append(v)
    return out


def mul(a, b):
    return [x * y for x, y in zip(a, b)]


def pluck(freq, dur, decay, partials=((1, 1.0), (2, 0.35), (3, 0.12)), attack=0.004, bright_decay=None):
    """A pitched pluck/chime: partials with their own decay (higher ones faster)."""
    n = int(dur * SR)
    out = [0.0] * n
    a = max(1, int(attack * SR))
    for ratio, amp in partials:
        tau = decay / (ratio ** 0.6) if bright_decay is None else bright_decay if ratio > 1 else decay
        w = TAU * freq * ratio / SR
        for i in range(n):
            e = math.exp(-i / (tau * SR))
            if i < a:
                e *= 0.5 - 0.5 * math.cos(math.pi * i / a)
            out[i] += amp * e * math.sin(w * i)
    return out


# --------------------------------------------------------------------------
# finishing
# --------------------------------------------------------------------------
def fades(sig, fin=0.003, fout=0.010):
    n = len(sig)
    a, b = int(fin * SR), int(fout * SR)
    for i in range(min(a, n)):
        sig[i] *= 0.5 - 0.5 * math.cos(math.pi * i / a)
    for i in range(min(b, n)):
        sig[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / b)
    return sig


def loudest_rms(sig, win=0.1):
    w = int(win * SR)
    best = 0.0
    step = w // 4
    for s in range(0, max(1, len(sig) - w + 1), step):
        seg = sig[s:s + w]
        r = math.sqrt(sum(v * v for v in seg) / len(seg))
        best = max(best, r)
    return best


def weighted(sig):
    """Crude loudness weighting for small speakers: 2nd-order high-pass at 300 Hz."""
    f = Biquad()
    f.set_highpass(300)
    return [f(v) for v in sig]


def normalise(sig):
    target = 10 ** (TARGET_DBFS / 20)
    ceiling = 10 ** (PEAK_DBFS / 20)
    g = target / max(1e-9, loudest_rms(weighted(sig)))
    out = []
    knee = ceiling * 0.7
    for v in sig:
        v *= g
        av = abs(v)
        if av > knee:   # soft limiter above the knee, never past the ceiling
            over = (av - knee) / (ceiling - knee)
            av = knee + (ceiling - knee) * math.tanh(over)
            v = math.copysign(av, v)
        out.append(v)
    return out


def write(name, sig, max_len, fade_out=0.010):
    sig = fades(normalise(fades(list(sig), fout=fade_out)), fout=fade_out)
    dur = len(sig) / SR
    assert dur < max_len, f"{name}: {dur:.2f} s is too long"
    data = array.array("h", (int(round(max(-1.0, min(1.0, v)) * 32767)) for v in sig))
    ensure_dir(SOUNDS)
    with wave.open(str(SOUNDS / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())
    peak = max(abs(v) for v in sig)
    log(f"{name:22s} {dur:5.2f} s  weighted loudest-100ms RMS {20 * math.log10(loudest_rms(weighted(sig))):6.1f} dBFS"
        f"  peak {20 * math.log10(peak):5.1f} dBFS")


# --------------------------------------------------------------------------
# the sounds
# --------------------------------------------------------------------------
def swing(seed, dur, f0, f1, f2, peak_at):
    """Whoosh: band-passed noise sweeping f0 -> f1 -> f2 under a bell envelope."""
    n = int(dur * SR)
    src = noise(n, seed)

    def fr(t):
        if t < peak_at:
            return f0 * (f1 / f0) ** (t / peak_at)
        return f1 * (f2 / f1) ** ((t - peak_at) / (1 - peak_at))
    a = swept_filter(src, fr, 1.6)
    b = swept_filter(noise(n, seed + 1), lambda t: fr(t) * 1.9, 2.2)
    e = bell_env(n, peak_at)
    return [(x + 0.45 * y) * g for x, y, g in zip(a, b, e)]


def cut(seed, f_hi, f_lo, body_f, squish):
    dur = 0.34
    n = int(dur * SR)
    out = [0.0] * n
    # bright slice transient: high-passed noise, 25 ms
    tn = int(0.03 * SR)
    hp = swept_filter(noise(tn, seed), lambda t: 3500 + 3000 * t, 0.9, kind="high")
    mix(out, mul(hp, env_ad(tn, 0.001, 0.008)), 0.0, 0.9)
    # the "thwip": a fast downward pitch sweep
    sw = tone(lambda t: f_lo + (f_hi - f_lo) * math.exp(-t / 0.03), 0.12, partials=((1, 1.0), (2, 0.25)))
    mix(out, mul(sw, env_ad(len(sw), 0.002, 0.035)), 0.004, 0.8)
    # juicy squish: band noise around 900 Hz falling
    sq_n = int(0.16 * SR)
    sq = swept_filter(noise(sq_n, seed + 7), lambda t: squish * (1 - 0.55 * t), 3.0)
    mix(out, mul(sq, env_ad(sq_n, 0.006, 0.05)), 0.01, 1.8)
    # body thump
    th = tone(lambda t: body_f * (0.55 + 0.45 * math.exp(-t / 0.05)), 0.25, partials=((1, 1.0), (2, 0.3)))
    mix(out, mul(th, env_ad(len(th), 0.003, 0.07)), 0.0, 0.5)
    return out[:n]


def gem():
    out = silence(0.62)
    for at, f, g in ((0.0, 1318.5, 1.0), (0.075, 1975.5, 0.85), (0.15, 2637.0, 0.45)):
        p = pluck(f, 0.62 - at, 0.16, partials=((1, 1.0), (2.0, 0.22), (3.01, 0.08)))
        mix(out, p, at, g)
    # tiny shimmer
    sh = swept_filter(noise(int(0.25 * SR), 42), lambda t: 7000, 4.0)
    mix(out, mul(sh, env_ad(len(sh), 0.01, 0.06)), 0.07, 0.25)
    return out[:int(0.62 * SR)]


def game_over():
    """Sad descending 'wah wah wah wahhh' in a soft brass-like tone."""
    notes = [(0.0, 392.0, 0.26), (0.28, 370.0, 0.26), (0.56, 349.2, 0.26), (0.84, 329.6, 0.62)]
    brass = tuple((k, 1.0 / k ** 1.15) for k in range(1, 9))
    out = silence(1.55)
    for i, (at, f, d) in enumerate(notes):
        last = i == len(notes) - 1
        t = tone(lambda tt, f=f, last=last: f * (1 - (0.035 * min(1.0, tt / 0.5) if last else 0.0)), d + 0.08,
                 partials=brass, vibrato=(5.5, 0.012 if last else 0.0), vib_delay=0.12)
        n = len(t)
        e = []
        for k in range(n):
            tt = k / SR
            att = min(1.0, tt / 0.03)
            rel = min(1.0, (d + 0.08 - tt) / 0.08)
            sw = 1.0 - 0.25 * min(1.0, tt / d)          # slight fade through the note
            e.append(att * max(0.0, rel) * sw)
        t = swept_filter(mul(t, e), lambda x, last=last: 2400 - (1200 * x if last else 500 * x), 0.8, kind="low")
        mix(out, t, at, 0.9)
    return out[:int(1.55 * SR)]


def unlock():
    out = silence(1.6)
    bell = ((1, 1.0), (2.0, 0.3), (2.76, 0.12), (4.07, 0.05))
    for i, f in enumerate((523.25, 659.25, 783.99, 1046.5)):
        mix(out, pluck(f, 1.45 - i * 0.09, 0.35, partials=bell), i * 0.09, 0.8)
    for f in (1046.5, 1318.5, 1568.0):      # the final shimmer chord
        mix(out, pluck(f, 1.1, 0.45, partials=((1, 1.0), (2.0, 0.18))), 0.42, 0.35)
    sh = swept_filter(noise(int(0.9 * SR), 77), lambda t: 6000 + 3000 * t, 5.0)
    mix(out, mul(sh, env_ad(len(sh), 0.2, 0.25)), 0.4, 0.12)
    return out[:int(1.6 * SR)]


def tutorial_finish():
    """Ta-da: a short G chord then a long C chord, bright and warm."""
    out = silence(1.75)
    lead = tuple((k, (1.0 / k) if k % 2 else 0.5 / k) for k in range(1, 7))

    def chord(at, freqs, dur, gain):
        for f in freqs:
            t = tone(lambda tt, f=f: f, dur, partials=lead, vibrato=(5.0, 0.004), vib_delay=0.2)
            e = [min(1.0, (k / SR) / 0.02) * math.exp(-(k / SR) / (dur * 0.55)) for k in range(len(t))]
            t = swept_filter(mul(t, e), lambda x: 3800 - 1800 * x, 0.7, kind="low")
            mix(out, t, at, gain)
    chord(0.0, (392.0, 493.9, 587.3), 0.2, 0.3)
    chord(0.18, (523.25, 659.25, 783.99, 1046.5), 1.5, 0.3)
    for i, f in enumerate((1046.5, 1318.5, 1568.0, 2093.0)):
        mix(out, pluck(f, 1.0, 0.3, partials=((1, 1.0), (2.0, 0.2))), 0.2 + i * 0.06, 0.3)
    return out[:int(1.75 * SR)]


def click():
    out = silence(0.09)
    t = pluck(1750, 0.09, 0.012, partials=((1, 1.0), (1.5, 0.3)), attack=0.0008)
    mix(out, t, 0.0, 1.0)
    lo = pluck(420, 0.09, 0.02, partials=((1, 1.0),), attack=0.001)
    mix(out, lo, 0.0, 0.6)
    return out[:int(0.09 * SR)]


SOUND_LIST = [
    ("swing1.wav", lambda: swing(101, 0.30, 500, 2300, 800, 0.42), 1.0),
    ("swing2.wav", lambda: swing(202, 0.27, 650, 2900, 1000, 0.38), 1.0),
    ("cut1.wav", lambda: cut(303, 1400, 260, 210, 950), 1.0),
    ("cut2.wav", lambda: cut(404, 1750, 340, 240, 1200), 1.0),
    ("gem.wav", gem, 1.0),
    ("game_over.wav", game_over, 2.0, 0.12),
    ("unlock.wav", unlock, 2.0, 0.3),
    ("tutorial_finish.wav", tutorial_finish, 2.0, 0.35),
    ("click.wav", click, 1.0),
]


def main():
    ensure_dir(SOUNDS)
    for old in SOUNDS.glob("*.wav"):
        old.unlink()
    for name, fn, max_len, *fade in SOUND_LIST:
        write(name, fn(), max_len, *fade)


if __name__ == "__main__":
    main()
