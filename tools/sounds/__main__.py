"""The command line behind scripts/render-sounds."""

import argparse
import os
import sys
from pathlib import Path

from . import effects, tunes, update, voices
from .library import Clip, Kind, SoundError

SOUNDS = Path(__file__).resolve().parents[2] / "content/resources/Sounds"
RENDERERS = {Kind.LINE: voices.render, Kind.EFFECT: effects.render, Kind.TUNE: tunes.render}


def render(clip: Clip) -> bytes:
    return RENDERERS[clip.kind](clip.source)


def main() -> int:
    parser = argparse.ArgumentParser(prog="render-sounds", description="Renders the sounds whose sources changed.")
    parser.add_argument("--again", nargs="+", default=[], metavar="NAME",
                        help="render these even if unchanged (wildcards work); recordings are still left alone")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 1) // 2), help="clips to render at once")
    options = parser.parse_args()
    try:
        outcome = update.update(SOUNDS, render, again=options.again, jobs=max(1, options.jobs))
    except SoundError as error:
        print(f"error: {error}", file=sys.stderr)
        return 1

    for verb, paths in (("rendered", outcome.rendered), ("removed", outcome.removed), ("kept recording", outcome.recordings)):
        for path in paths:
            print(verb, path)
    for error in outcome.errors:
        print(f"error: {error}", file=sys.stderr)
    print(f"{len(outcome.rendered)} rendered, {len(outcome.fresh)} up to date, {len(outcome.errors)} failed")
    return 1 if outcome.errors else 0


if __name__ == "__main__":
    sys.exit(main())
