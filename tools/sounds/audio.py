"""Measuring, shaping and levelling samples: float arrays at 48 kHz, mono as (n,) and stereo as (n, 2)."""

from pathlib import Path

import numpy as np

from .library import SoundError
from .programs import run

RATE = 48000
CEILING_DB = -3.0  # leaves room for the codec's overshoot, and for a clip played a little above full volume

# The two filters of ITU-R BS.1770's K-weighting at 48 kHz, as (numerator, denominator).
K_WEIGHTING = (
    ((1.53512485958697, -2.69169618940638, 1.19839281085285), (1.0, -1.69065929318241, 0.73248077421585)),
    ((1.0, -2.0, 1.0), (1.0, -1.99004745483398, 0.99007225036621)),
)


def count(seconds: float) -> int:
    return round(seconds * RATE)


def gain(decibels: float) -> float:
    return 10 ** (decibels / 20)


def curve(points, length: int) -> np.ndarray:
    """Straight lines through evenly spaced points."""
    return np.interp(np.linspace(0, 1, length), np.linspace(0, 1, len(points)), points)


def read(path: Path, *sox_effects, channels: int = 1) -> np.ndarray:
    raw = run("sox", "-R", path, "-t", "f32", "-r", RATE, "-c", channels, "-", *sox_effects)
    samples = np.frombuffer(raw, np.float32).astype(float)
    return samples if channels == 1 else samples.reshape(-1, channels)


def _columns(samples: np.ndarray) -> np.ndarray:
    return samples.reshape(len(samples), -1)


def _scaled(samples: np.ndarray, gains: np.ndarray) -> np.ndarray:
    return (samples.T * gains).T


def filtered(samples: np.ndarray, response) -> np.ndarray:
    """Applies response(hertz) to the samples as a ring, so that what loops still loops."""
    spectrum = _scaled(np.fft.rfft(samples, axis=0), response(np.fft.rfftfreq(len(samples), 1 / RATE)))
    return np.fft.irfft(spectrum, len(samples), axis=0)


def block_powers(samples: np.ndarray, seconds: float) -> np.ndarray:
    """The mean square of blocks that overlap by three quarters, averaged over the channels."""
    size = min(count(seconds), len(samples))
    energy = np.concatenate([[0], np.cumsum((_columns(samples) ** 2).mean(axis=1))])
    return (energy[size:] - energy[:-size])[::max(1, size // 4)] / size


def loudness(samples: np.ndarray, block: float = 0.4) -> float:
    """Gated loudness in LUFS. Stereo counts as the mean of its channels, to compare fairly with mono."""

    def weighting(hertz):
        z = np.exp(2j * np.pi * hertz / RATE)
        return np.prod([np.abs(np.polyval(b, z) / np.polyval(a, z)) for b, a in K_WEIGHTING], axis=0)

    powers = block_powers(filtered(samples, weighting), block)
    powers = powers[powers > 1e-7]
    if not powers.size:
        raise SoundError("it came out silent")
    return -0.691 + 10 * np.log10(powers[powers > powers.mean() / 10].mean())


def limited(samples: np.ndarray) -> np.ndarray:
    """Turns the volume down smoothly around each peak that would pass the ceiling."""
    step, reach = count(0.001), 6
    peaks = np.maximum.reduceat(np.abs(_columns(samples)).max(axis=1), np.arange(0, len(samples), step))
    allowed = gain(CEILING_DB) / np.maximum(peaks, gain(CEILING_DB))
    held = np.min([np.roll(allowed, shift) for shift in range(-reach, reach + 1)], axis=0)
    smooth = np.mean([np.roll(held, shift) for shift in range(1 - reach, reach)], axis=0)
    return _scaled(samples, np.interp(np.arange(len(samples)) / step, np.arange(len(smooth)), smooth))


def levelled(samples: np.ndarray, lufs: float, block: float = 0.4) -> np.ndarray:
    """At the given loudness and under the ceiling. The second pass makes up what the limiter took in the first."""
    for _ in range(2):
        samples = limited(samples * gain(lufs - loudness(samples, block)))
    return samples


def faded(samples: np.ndarray, rise: float, fall: float) -> np.ndarray:
    index = np.arange(len(samples))
    ramp = np.minimum(index / max(1, count(rise)), index[::-1] / max(1, count(fall)))
    return _scaled(samples, np.sin(np.minimum(ramp, 1) * np.pi / 2) ** 2)


def audible_span(samples: np.ndarray, floor_db: float) -> tuple[int, int]:
    """From the first to the last sample that comes within floor_db of the peak."""
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max(initial=0) * gain(floor_db))
    if not audible.size:
        raise SoundError("it came out silent")
    return audible[0], audible[-1] + 1


def mixed(parts: list[tuple[float, np.ndarray]]) -> np.ndarray:
    """The sum of mono sounds, each starting at its time."""
    mix = np.zeros(max(count(start) + len(samples) for start, samples in parts))
    for start, samples in parts:
        mix[count(start):count(start) + len(samples)] += samples
    return mix


def folded(samples: np.ndarray, length: int) -> np.ndarray:
    """A loop of the given length: whatever rings on past its end is heard over its beginning."""
    loop = np.zeros((length, *samples.shape[1:]))
    for start in range(0, len(samples), length):
        lap = samples[start:start + length]
        loop[:len(lap)] += lap
    return loop
