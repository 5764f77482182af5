"""Reads the sources and lists the clips that they ask for."""

import hashlib
from dataclasses import dataclass
from enum import Enum, auto
from pathlib import Path
from typing import Iterable, Iterator

import yaml

LANGUAGES = {"en": "English", "ru": "Russian"}


class SoundError(Exception):
    """A fault in a source or in one of the programs that render it, worded for the author."""


class Kind(Enum):
    LINE = auto()
    EFFECT = auto()
    TUNE = auto()


@dataclass(frozen=True)
class Clip:
    """One Opus file that should exist."""

    kind: Kind
    name: str
    path: str  # relative to the Sounds folder
    origin: Path  # the file that defines it
    source: object  # all that decides how it sounds, and nothing else

    @property
    def source_hash(self) -> str:
        return digest(canonical(self.source).encode())


def digest(data: bytes) -> str:
    """The first 16 hexadecimal digits of SHA-256: plenty to notice a change, and short enough to read."""
    return hashlib.sha256(data).hexdigest()[:16]


def canonical(node) -> str:
    """A YAML value without its layout. The content check repeats this in C++: see docs/content/sounds.md."""
    if isinstance(node, dict):
        return "{\n" + "".join(canonical(key) + canonical(value) for key, value in node.items()) + "}\n"
    if isinstance(node, list):
        return "[\n" + "".join(map(canonical, node)) + "]\n"
    return node + "\n"


class _Loader(yaml.BaseLoader):
    """Keeps every scalar as the text that was written, and refuses a key given twice."""

    def construct_mapping(self, node, deep=False):
        seen = set()
        for key, _ in node.value:
            if str(key.value) in seen:
                raise yaml.MarkedYAMLError(problem=f"'{key.value}' is given twice", problem_mark=key.start_mark)
            seen.add(str(key.value))
        return super().construct_mapping(node, deep)


def read_yaml(path: Path) -> dict:
    """The file's top-level map; a missing file reads as empty."""
    if not path.exists():
        return {}
    try:
        with path.open(encoding="utf-8") as stream:
            document = yaml.load(stream, _Loader) or {}
    except yaml.YAMLError as error:
        raise SoundError(str(error)) from error
    if not isinstance(document, dict):
        raise SoundError(f"{path}: expected a map of names")
    return document


def check_fields(what: str, record, required: Iterable[str], optional: Iterable[str] = ()) -> None:
    if not isinstance(record, dict):
        raise SoundError(f"{what} must be a map")
    for field in required:
        if not record.get(field):
            raise SoundError(f"{what} lacks '{field}'")
    for field in record:
        if field not in required and field not in optional:
            raise SoundError(f"{what} has an unknown field '{field}' (or a comma in words without quotes)")


def numbers(value) -> list[float]:
    """A field that holds one number or a list of them."""
    return [float(item) for item in (value if isinstance(value, list) else [value])]


def _lines(path: Path, cast: dict) -> Iterator[Clip]:
    for name, line in read_yaml(path).items():
        what = f"{path}: {name}"
        check_fields(what, line, ["who", *LANGUAGES], ["mood", "beats", "for"])
        mood = line.get("mood", "plain")
        for table, key in (("speakers", line["who"]), ("moods", mood)):
            if key not in cast.get(table, {}):
                raise SoundError(f"{what}: '{key}' is not among the {table}: {', '.join(cast.get(table, {}))}")
        speaker = cast["speakers"][line["who"]]
        check_fields(f"speaker {line['who']}", speaker, LANGUAGES)
        for code, language in LANGUAGES.items():
            source = [speaker[code], cast["moods"][mood], line[code], line.get("beats", [])]
            yield Clip(Kind.LINE, name, f"MultiLanguage/{language}/{name}.opus", path, source)


def _effects(path: Path) -> Iterator[Clip]:
    for name, recipe in read_yaml(path).items():
        check_fields(f"{path}: {name}", recipe, ["layers"], ["for", "level", "loop", "room"])
        source = {field: value for field, value in recipe.items() if field != "for"}
        yield Clip(Kind.EFFECT, name, f"NonLanguage/{name}.opus", path, source)


def _tune(path: Path) -> Clip:
    return Clip(Kind.TUNE, path.stem, f"NonLanguage/{path.stem}.opus", path, path.read_bytes().decode())


def _check_names(clips: list[Clip]) -> None:
    # The game finds a sound by its lower-case name, whatever its kind.
    first = {}
    for clip in clips:
        if "/" in clip.name:
            raise SoundError(f"{clip.origin}: '{clip.name}' cannot be a file's name")
        other = first.setdefault(clip.name.lower(), clip)
        if (other.origin, other.name) != (clip.origin, clip.name):
            raise SoundError(f"{clip.origin}: '{clip.name}' is already defined in {other.origin}")


def load(sounds: Path) -> list[Clip]:
    """Every clip that the sources under the Sounds folder define."""
    sources = sounds / "Sources"
    cast = read_yaml(sources / "speakers.yaml")
    clips = [clip for path in sorted(sources.rglob("lines.yaml")) for clip in _lines(path, cast)]
    clips += [clip for path in sorted(sources.rglob("effects.yaml")) for clip in _effects(path)]
    clips += [_tune(path) for path in sorted(sources.rglob("*.abc"))]
    _check_names(clips)
    return clips
