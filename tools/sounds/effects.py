"""Builds effects and ambiences from their recipes: layers of tones, noise, bubbles and played notes."""

import numpy as np

from . import audio, opus, tunes
from .audio import RATE, count
from .library import SoundError, check_fields, numbers

LEVEL_LUFS = -22
LOUDNESS_BLOCK = 0.1  # seconds; the standard 0.4 would take a short click for a quiet one
KILOBITS = 56
LOOP_KILOBITS = 112  # the codec's own noise does not loop, so there must be little of it
SOFTEN_ABOVE_HZ = 8000
RUMBLE_BELOW_HZ = 45
ROOM_SECONDS = 0.7
COMMON_FIELDS = ("at", "scatter", "spread", "gain", "length", "attack", "shape", "tremolo")


def _times(length: int) -> np.ndarray:
    return np.arange(length) / RATE


def _wobble(layer: dict, field: str, length: int) -> np.ndarray:
    """A sine of the field's [hertz, depth]."""
    hertz, depth = numbers(layer.get(field, [0, 0]))
    return depth * np.sin(2 * np.pi * hertz * _times(length))


def _tone(layer: dict, length: int, pitch: float, random) -> np.ndarray:
    octaves = audio.curve(np.log2(numbers(layer["tone"])), length) + _wobble(layer, "vibrato", length) / 12
    hertz = pitch * 2**octaves
    cycles = np.cumsum(hertz) / RATE
    if "length" not in layer:  # it fills a loop, so it must end where it began
        cycles *= round(cycles[-1]) / cycles[-1]
    phase = 2 * np.pi * cycles
    partials = enumerate(numbers(layer.get("partials", 1)), start=1)
    return sum(weight * np.sin(n * phase) * (n * hertz < RATE / 2) for n, weight in partials)


def _noise(layer: dict, length: int, pitch: float, random) -> np.ndarray:
    """A band of pink noise. It glides by cross-fading fixed bands a third of an octave apart."""
    white = random.standard_normal(length)
    width = float(layer.get("width", 1))
    position = 3 * audio.curve(np.log2(pitch * np.array(numbers(layer["noise"]))), length)
    noise = np.zeros(length)
    for band in range(int(position.min()), int(position.max()) + 2):
        def response(hertz, centre=band / 3):
            hertz = np.maximum(hertz, 1)
            return np.exp(-2 * ((np.log2(hertz) - centre) / width) ** 2) / np.sqrt(hertz)

        noise += audio.filtered(white, response) * np.maximum(0, 1 - np.abs(position - band))
    return noise


def _bubbles(layer: dict, length: int, pitch: float, random) -> np.ndarray:
    """The sound of water is that of its bubbles: each rings briefly, rising in pitch, and small ones die sooner."""
    low, high = np.log(pitch * np.array(numbers(layer["bubbles"])))
    bubbles = []
    for _ in range(max(1, round(float(layer.get("rate", 30)) * length / RATE))):
        hertz = np.exp(random.uniform(low, high))
        damping = 0.043 * hertz + 0.0014 * hertz**1.5
        t = _times(count(6 / damping))
        ring = np.sin(2 * np.pi * hertz * t * (1 + 0.06 * damping * t)) * np.exp(-damping * t)
        bubbles.append((random.uniform(0, length / RATE), audio.faded(ring, 0.001, 0.002) * random.uniform(0.3, 1) ** 2))
    return audio.folded(audio.mixed(bubbles), length)


def _notes(layer: dict, length: int, pitch: float, random) -> np.ndarray:
    played = tunes.phrase(layer["notes"], int(layer.get("instrument", 0)), float(layer.get("tempo", 120)))
    return np.interp(np.arange(length) * pitch, np.arange(len(played)), played, right=0)


# Each kind of layer: what makes it, and the fields that only it has.
SOURCES = {
    "tone": (_tone, ("partials", "vibrato")),
    "noise": (_noise, ("width",)),
    "bubbles": (_bubbles, ("rate",)),
    "notes": (_notes, ("instrument", "tempo")),
}


def _voiced(layer: dict, kind: str, loop: int, random) -> np.ndarray:
    """One sounding of a layer."""
    fills_loop = "length" not in layer
    length = loop if fills_loop else count(float(layer["length"]))
    if length <= 0:
        raise SoundError(f"a {kind} layer needs a 'length'")
    pitch = 2 ** (random.uniform(-1, 1) * float(layer.get("spread", 0)) / 12)
    samples = SOURCES[kind][0](layer, length, pitch, random) * (1 + _wobble(layer, "tremolo", length))

    if "shape" in layer:
        samples *= audio.curve(numbers(layer["shape"]), length)
    elif kind != "notes" and not fills_loop:
        samples *= np.exp(-4.5 * np.linspace(0, 1, length))
    if not fills_loop:
        samples = audio.faded(samples, float(layer.get("attack", 0.002)), 0.2 * length / RATE)

    # Every layer is equally strong at its strongest, so that gains mean the same in all of them.
    strongest = np.sqrt(audio.block_powers(samples, 0.03).max())
    if strongest == 0:
        raise SoundError(f"a {kind} layer came out silent")
    return samples / strongest * audio.gain(float(layer.get("gain", 0)))


def _layer(layer: dict, loop: int, random) -> list[tuple[float, np.ndarray]]:
    kind = next((kind for kind in SOURCES if kind in layer), None)
    if kind is None:
        raise SoundError(f"a layer needs one of: {', '.join(SOURCES)}")
    check_fields(f"a {kind} layer", layer, [kind], COMMON_FIELDS + SOURCES[kind][1])
    starts = numbers(layer.get("at", 0))
    if "scatter" not in layer:
        return [(start, _voiced(layer, kind, loop, random)) for start in starts]
    starts = random.uniform(starts[0], starts[-1], int(layer["scatter"]))
    return [(start, _voiced(layer, kind, loop, random) * random.uniform(0.4, 1)) for start in starts]


def _in_room(samples: np.ndarray, amount: float, random) -> np.ndarray:
    echo = _noise({"noise": 1500, "width": 4}, count(ROOM_SECONDS), 1, random)
    echo *= np.exp(-7 * np.linspace(0, 1, len(echo)))
    size = len(samples) + len(echo)
    wet = np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(echo, size), size)
    return audio.mixed([(0, samples), (0.015, wet * amount * np.linalg.norm(samples) / np.linalg.norm(wet))])


def _softness(hertz: np.ndarray) -> np.ndarray:
    """Takes away the hiss that hurts small ears, and the rumble that a tablet cannot play."""
    return hertz**2 / (hertz**2 + RUMBLE_BELOW_HZ**2) / (1 + (hertz / SOFTEN_ABOVE_HZ) ** 4)


def synthesise(recipe: dict) -> np.ndarray:
    loop = count(float(recipe.get("loop", 0)))
    # Each layer has its own dice, so that tuning one leaves the others as they were.
    parts = [part for index, layer in enumerate(recipe["layers"]) for part in _layer(layer, loop, np.random.RandomState(index))]
    samples = audio.mixed(parts)
    if "room" in recipe:
        samples = _in_room(samples, float(recipe["room"]), np.random.RandomState(len(parts)))
    if loop:
        samples = audio.filtered(audio.folded(samples, loop), _softness)
    else:
        samples = audio.filtered(np.pad(samples, (0, count(0.1))), _softness)[:len(samples)]  # padded so as not to wrap round
        samples = audio.faded(samples[:audio.audible_span(samples, -54)[1] + count(0.02)], 0.001, 0.02)
    return audio.levelled(samples, float(recipe.get("level", LEVEL_LUFS)), LOUDNESS_BLOCK)


def render(recipe: dict) -> bytes:
    samples = synthesise(recipe)
    return opus.encode_loop(samples, LOOP_KILOBITS) if "loop" in recipe else opus.encode(samples, KILOBITS)
