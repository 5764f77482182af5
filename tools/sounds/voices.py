"""Speaks a line: a synthesiser reads the words, then Praat gives them the speaker's size and the mood's melody."""

import re
from pathlib import Path

import numpy as np

from . import audio, opus
from .library import SoundError, check_fields, numbers
from .programs import run, scratch

LEVEL_LUFS = -18
KILOBITS = 32
SENTENCE_GAP = 0.2  # seconds
QUESTION_RISE = (0, 0, 0, 0, 1, 6)  # semitones along an English question; the synthesisers read one like a statement
RUSSIAN_VOWEL = "[аеёиоуыэюя]"
REVOICE = Path(__file__).with_name("revoice.praat")


def stressed(russian: str) -> str:
    """Checks the stress marks, and adds one to a word of one syllable that ends a phrase: the voice would mumble it."""
    if re.search(rf"\+(?!{RUSSIAN_VOWEL})|[a-z\d]", russian, re.I):
        raise SoundError(f"Russian needs Cyrillic letters only, and each + just before a vowel: {russian}")
    consonants = "[бвгджзйклмнпрстфхцчшщъь]*"
    return re.sub(rf"(?<![\w+-])({consonants})((?!ё){RUSSIAN_VOWEL}{consonants})(?=[,.!?]|$)", r"\1+\2", russian, flags=re.I)


def _festival(setup: str, words: str, wave: Path) -> None:
    quoted = words.replace("\\", " ").replace('"', " ")
    script = wave.with_suffix(".scm")
    script.write_text(f'{setup}\n(utt.save.wave (SynthText "{quoted}") "{wave}" \'riff)\n', encoding="utf-8")
    run("festival", "-b", script)


def _read_aloud(voice: str, words: str, stretch: float, wave: Path) -> float:
    """Writes the plain reading, and answers how much of the stretch the synthesiser could not do itself."""
    if voice == "slt-hts":
        options = f'\'(("-r" {1 / stretch:.4f}) ("-b" 0.2))'
        _festival(f"(voice_cmu_us_slt_arctic_hts) (set! hts_engine_params (append hts_engine_params {options}))", words, wave)
        return 1
    if voice in ("rms", "awb"):
        run("flite", "-voice", voice, "--setf", f"duration_stretch={stretch:.4f}", "-t", words, "-o", wave)
        return 1
    if voice == "ru":
        _festival("(voice_msu_ru_nsh_clunits)", stressed(words), wave)
        return stretch
    raise SoundError(f"there is no voice '{voice}'")


def _sentence(words: str, speaker: dict, mood: dict, folder: Path) -> np.ndarray:
    def setting(field: str) -> float:
        return float(speaker.get(field, 1)) * float(mood.get(field, 1))

    plain, spoken = folder / "plain.wav", folder / "spoken.wav"
    formants = setting("formants")
    # Raising the formants plays the reading faster, so it is read that much slower.
    stretch = _read_aloud(speaker["voice"], words, formants / setting("pace"), plain)
    rises = words.endswith("?") and speaker["voice"] != "ru" and not re.match(r"(wh|how)", words, re.I)
    melody = QUESTION_RISE if rises else numbers(mood.get("melody", [0, 0]))
    run("praat", "--run", "--no-pref-files", REVOICE, plain, spoken, formants, stretch, setting("pitch"), setting("range"),
        " ".join(map(str, melody)))
    samples = audio.read(spoken, "highpass", 70)
    start, end = audio.audible_span(samples, -38)
    return audio.faded(samples[max(0, start - audio.count(0.03)):end + audio.count(0.05)], 0.01, 0.03)


def render(source: list) -> bytes:
    speaker, mood, words, beats = source
    check_fields("the speaker", speaker, ["voice", "pitch"], ["formants", "range", "pace"])
    check_fields("the mood", mood, [], ["pitch", "range", "pace", "melody"])
    # Read one by one, each sentence gets a whole melody of its own and a proper breath after it.
    with scratch() as folder:
        sentences = [_sentence(sentence, speaker, mood, folder) for sentence in re.split(r"(?<=[.!?])\s+", words.strip())]
    sentences = [audio.levelled(sentence, LEVEL_LUFS) for sentence in sentences]

    starts = numbers(beats) or np.cumsum([0] + [len(sentence) / audio.RATE + SENTENCE_GAP for sentence in sentences[:-1]])
    if len(starts) != len(sentences):
        raise SoundError(f"it has {len(starts)} beats for {len(sentences)} sentences")
    return opus.encode(audio.levelled(audio.mixed(list(zip(starts, sentences))), LEVEL_LUFS), KILOBITS)
