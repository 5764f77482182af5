"""Runs the outside programs."""

import subprocess
from contextlib import contextmanager
from pathlib import Path
from tempfile import TemporaryDirectory
from typing import Iterator

from .library import SoundError


def run(*command, stdin: bytes = b"") -> bytes:
    """The program's output; its failure becomes a SoundError."""
    result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True, check=False)
    if result.returncode != 0:
        raise SoundError(f"{command[0]} failed: {(result.stderr or result.stdout).decode(errors='replace').strip()}")
    return result.stdout


@contextmanager
def scratch() -> Iterator[Path]:
    with TemporaryDirectory(prefix="render-sounds-") as folder:
        yield Path(folder)
