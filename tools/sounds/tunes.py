"""Plays ABC scores on the General MIDI sound font."""

import math
import re
from fractions import Fraction
from pathlib import Path

import numpy as np

from . import audio, opus
from .library import SoundError
from .programs import run, scratch

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LEVEL_LUFS = -27  # well under the voices, which must be understood over it
KILOBITS = 64
TICKS_PER_QUARTER = 480


def _to_midi(score: str, folder: Path) -> Path:
    abc, midi = folder / "score.abc", folder / "score.mid"
    abc.write_text(score, encoding="utf-8")
    # abc2midi reports a bar of the wrong length, or a note it cannot read, and then succeeds.
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi).decode(errors="replace"), re.M)
    if complaints:
        raise SoundError("; ".join(complaints))
    return midi


def _play(midi: Path, channels: int, reverb: bool) -> np.ndarray:
    wave = midi.with_suffix(".wav")
    run("fluidsynth", "-niq", "-r", audio.RATE, "-O", "float", "-g", 0.25, "-C", 0, "-R", int(reverb),
        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.45", "-F", wave, SOUND_FONT, midi)
    return audio.read(wave, channels=channels)


def _seconds(score: str, midi: Path) -> float:
    """The length of the score up to the end of the bar that holds its last note."""
    metre = re.search(r"^M: *(\d+/\d+)", score, re.M)
    tempo = re.search(r"^Q: *(\d+/\d+) *= *(\d+)", score, re.M)
    if not metre or not tempo:
        raise SoundError("a tune needs a metre like M:4/4 and a tempo like Q:1/4=120")
    bar, beat, beats_a_minute = Fraction(metre[1]), Fraction(tempo[1]), int(tempo[2])
    notes = re.findall(rb"^(\d+) \d+ \d+ \d+ \d+ \d+", run("midi2abc", "-f", midi, "-midigram"), re.M)
    last_start = Fraction(max(map(int, notes)), 4 * TICKS_PER_QUARTER)
    return float((math.floor(last_start / bar) + 1) * bar / beat * 60 / beats_a_minute)


def phrase(notes: str, instrument: int, tempo: float) -> np.ndarray:
    """A few notes for an effect, mono and dry. The unit is an eighth; the tempo is in quarters a minute."""
    score = f"X:1\nT:Phrase\nM:none\nL:1/8\nQ:1/4={tempo:.0f}\nK:C\n%%MIDI program {instrument}\n%%MIDI nobeataccents\n{notes}\n"
    with scratch() as folder:
        return _play(_to_midi(score, folder), channels=1, reverb=False)


def render(score: str) -> bytes:
    with scratch() as folder:
        midi = _to_midi(score, folder)
        loop = audio.folded(_play(midi, channels=2, reverb=True), audio.count(_seconds(score, midi)))
    return opus.encode_loop(audio.levelled(loop, LEVEL_LUFS), KILOBITS)
