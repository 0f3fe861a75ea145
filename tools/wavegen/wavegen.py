#!/usr/bin/env python3
"""Synthesizes the game's three sounds into records/waves/.

    python3 tools/wavegen/wavegen.py [output-folder]

Each sound is mono, 16-bit, 22,050 samples per second, with a fixed number of
samples, and fades in and out so that it starts and ends at silence. The
output is deterministic: the noise comes from a seeded generator.
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def lowpass(signal, cutoff):
    """One-pole low-pass filter; cutoff may be a number or a function of time."""
    out = []
    y = 0.0
    for i, x in enumerate(signal):
        fc = cutoff(i / RATE) if callable(cutoff) else cutoff
        a = 1.0 - math.exp(-2.0 * math.pi * fc / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def fade(signal, fade_in, fade_out):
    """Raised-cosine fade in and out, lengths in seconds."""
    n = len(signal)
    fi = max(1, int(fade_in * RATE))
    fo = max(1, int(fade_out * RATE))
    out = list(signal)
    for i in range(n):
        g = 1.0
        if i < fi:
            g *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
        if i >= n - fo:
            g *= 0.5 - 0.5 * math.cos(math.pi * (n - 1 - i) / fo)
        out[i] *= g
    return out


def normalize(signal, peak):
    top = max(abs(x) for x in signal)
    return [x * peak / top for x in signal]


def landing(n):
    """A soft thump: a low tone falling in pitch under a puff of muffled noise."""
    rng = random.Random(7)
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    for _ in range(3):
        noise = lowpass(noise, 700)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 90 + 150 * math.exp(-t / 0.025)
        phase += 2 * math.pi * freq / RATE
        body = math.sin(phase) * math.exp(-t / 0.05)
        puff = noise[i] * 2.5 * math.exp(-t / 0.012)
        out.append(body + puff)
    return normalize(fade(out, 0.002, 0.04), 0.45)


def chime(n):
    """A bright, short chime: two bell notes a fifth apart, the second a moment later."""
    notes = [(0.0, 1318.5, 1.0), (0.045, 1975.5, 0.8)]  # E6, then B6
    partials = [(1.0, 1.0, 0.09), (2.76, 0.35, 0.04), (5.40, 0.15, 0.02)]
    out = [0.0] * n
    for start, freq, level in notes:
        for i in range(int(start * RATE), n):
            t = i / RATE - start
            attack = min(1.0, t / 0.003)  # a struck note, but no click
            for ratio, gain, decay in partials:
                envelope = attack * math.exp(-t / decay)
                out[i] += level * gain * envelope * math.sin(2 * math.pi * freq * ratio * t)
    return normalize(fade(out, 0.002, 0.06), 0.4)


def rumble(n):
    """A low rumble rising in pitch and brightness: the floor being pushed up."""
    rng = random.Random(11)
    duration = n / RATE
    noise = [rng.uniform(-1, 1) for _ in range(n)]
    noise = lowpass(lowpass(noise, lambda t: 120 + 500 * t / duration), lambda t: 120 + 500 * t / duration)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        freq = 55 + 85 * (t / duration) ** 1.5
        phase += 2 * math.pi * freq / RATE
        tone = 0.6 * math.sin(phase) + 0.25 * math.sin(2 * phase + 0.3) + 0.12 * math.sin(3 * phase)
        swell = 0.35 + 0.65 * math.sin(math.pi * min(1.0, t / (0.8 * duration)) / 2)
        tremolo = 1.0 + 0.15 * math.sin(2 * math.pi * 9 * t)
        out.append(swell * tremolo * (tone + 3.0 * noise[i]))
    return normalize(fade(out, 0.03, 0.12), 0.5)


SOUNDS = [
    ("XS", 3581, landing),
    ("XD", 5793, chime),
    ("XR", 19205, rumble),
]


def write(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, x)) * 32767)) for x in samples))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "records", "waves")
    os.makedirs(folder, exist_ok=True)
    for name, count, make in SOUNDS:
        samples = make(count)
        assert len(samples) == count
        write(os.path.join(folder, name + ".wav"), samples)


if __name__ == "__main__":
    main()
