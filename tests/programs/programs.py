"""Runs the built programs, which CTest names in NOMBO_BIN."""

import os
import pathlib
import re
import struct
import subprocess
import tempfile
import time
import unittest

import numpy

BIN = pathlib.Path(os.environ["NOMBO_BIN"])
FIXTURES = pathlib.Path(__file__).parent.parent / "fixtures"
POOL = ["--content", FIXTURES, "--scene", "Pool"]
WIDTH, HEIGHT = 1280, 720
PATIENCE = 120  # seconds; the sanitizers and a busy machine are slow


def run(program, *arguments, script="", env=None):
    command = [str(word) for word in (BIN / program, *arguments)]
    return subprocess.run(command, input=script, env=env, capture_output=True, text=True, check=False)


class ProgramTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = pathlib.Path(scratch.name)

    def playtest(self, *arguments, script=""):
        """Runs playtest, which must succeed, and answers what it printed."""
        result = run("playtest", *arguments, script=script)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        return result.stdout


class WindowTest(ProgramTest):
    """Plays the game in a real window on an X server of its own, whose screen it reads."""

    def start(self, command, **options):
        process = subprocess.Popen([str(word) for word in command], **options)
        self.addCleanup(process.wait)
        self.addCleanup(process.terminate)
        return process

    def open_display(self):
        """Starts an X server whose screen can be read as a file, and answers the environment that uses it."""
        server = self.start(["Xvfb", "-displayfd", 1, "-screen", 0, f"{WIDTH}x{HEIGHT}x24", "-fbdir", self.folder],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        with server.stdout:
            return {**os.environ, "DISPLAY": ":" + server.stdout.readline().strip(), "SDL_VIDEODRIVER": "x11"}

    def screen(self):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header, colours = struct.unpack(">I72xI", dump[:80])
        pixels = numpy.frombuffer(dump, numpy.uint8, WIDTH * HEIGHT * 4, header + 12 * colours)
        return pixels.reshape(HEIGHT, WIDTH, 4)[:, :, 2::-1].astype(int)

    def wait_until(self, condition, what):
        deadline = time.monotonic() + PATIENCE
        while not condition():
            self.assertLess(time.monotonic(), deadline, what)
            time.sleep(0.03)

    def ball_centre(self, *options):
        """Where the ball lies on a screen of the scene, as playtest's dump sees it."""
        dump = self.playtest("script", "-", *POOL, *options, script="dump\n")
        left, top, width, height = map(int, re.search(r"\bBall \[.* at (\d+),(\d+) size (\d+)x(\d+)", dump).groups())
        return left + width // 2, top + height // 2

    def ball_is_at(self, x, y):
        patch = self.screen()[y - 20:y + 20, x - 20:x + 20]
        return (patch[:, :, 0] > 220).mean() > 0.4  # the ball's colours are full of red, and water has little
