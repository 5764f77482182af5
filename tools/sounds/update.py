"""Brings the clips in line with their sources, and keeps the record of what was rendered from what."""

import json
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from fnmatch import fnmatchcase
from pathlib import Path
from typing import Callable, NamedTuple, Sequence

from . import library
from .library import Clip, SoundError, digest

RECORD = "rendered.yaml"
RECORD_HEADER = "# Written by scripts/render-sounds: the hash of each clip's source, and of the file rendered from it.\n"
NEVER_RENDERED = "recording"


class Entry(NamedTuple):
    source: str
    clip: str


@dataclass
class Outcome:
    """What became of each clip, by path."""

    fresh: list[str] = field(default_factory=list)
    rendered: list[str] = field(default_factory=list)
    recordings: list[str] = field(default_factory=list)
    removed: list[str] = field(default_factory=list)
    errors: list[str] = field(default_factory=list)


def _replace(path: Path, data: bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(path.name + ".part")
    temporary.write_bytes(data)
    temporary.replace(path)


def _read_records(sounds: Path) -> dict[str, Entry]:
    """All the folders' records as one, so that a sound may move from one folder to another."""
    entries = {}
    for record in sorted((sounds / "Sources").rglob(RECORD)):
        for path, entry in library.read_yaml(record).items():
            library.check_fields(f"{record}: {path}", entry, Entry._fields)
            entries[path] = Entry(**entry)
    return entries


def _write_records(sounds: Path, clips: list[Clip], entries: dict[str, Entry]) -> None:
    """One record a source folder, so that work on two games never touches the same file."""
    rows = {record: [] for record in (sounds / "Sources").rglob(RECORD)}
    for clip in sorted(clips, key=lambda clip: clip.path):
        if entry := entries.get(clip.path):
            key = json.dumps(clip.path, ensure_ascii=False)
            rows.setdefault(clip.origin.with_name(RECORD), []).append(f"{key}: {{source: {entry.source}, clip: {entry.clip}}}\n")
    for record, lines in rows.items():
        if lines:
            _replace(record, (RECORD_HEADER + "".join(lines)).encode())
        else:
            record.unlink()


def update(sounds: Path, render: Callable[[Clip], bytes], again: Sequence[str] = (), jobs: int = 1) -> Outcome:
    """Renders what is missing or stale and removes what has lost its source. Only files rendered here are ever touched."""
    clips = library.load(sounds)
    entries = _read_records(sounds)
    outcome = Outcome()

    def is_ours(path: str) -> bool:
        file = sounds / path
        return path in entries and file.exists() and digest(file.read_bytes()) == entries[path].clip

    for path in sorted(entries.keys() - {clip.path for clip in clips}):
        if is_ours(path):
            (sounds / path).unlink()
            outcome.removed.append(path)

    due = []
    for clip in clips:
        if not (sounds / clip.path).exists():
            due.append(clip)
        elif not is_ours(clip.path):
            entries.setdefault(clip.path, Entry(clip.source_hash, NEVER_RENDERED))
            outcome.recordings.append(clip.path)
        elif entries[clip.path].source != clip.source_hash or any(fnmatchcase(clip.name, name) for name in again):
            due.append(clip)
        else:
            outcome.fresh.append(clip.path)

    pool = ThreadPoolExecutor(jobs)
    try:
        for clip, job in [(clip, pool.submit(render, clip)) for clip in due]:
            try:
                data = job.result()
            except (SoundError, ValueError, TypeError) as error:  # the last two: a field that is not the number it should be
                outcome.errors.append(f"{clip.origin}: {clip.path}: {error}")
                continue
            _replace(sounds / clip.path, data)
            entries[clip.path] = Entry(clip.source_hash, digest(data))
            outcome.rendered.append(clip.path)
    finally:
        # Even when interrupted: a new file without its entry would pass for a recording.
        _write_records(sounds, clips, entries)
        pool.shutdown(cancel_futures=True)
    return outcome
