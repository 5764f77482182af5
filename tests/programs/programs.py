"""Runs the built programs, which CTest names in NOMBO_BIN."""

import os
import pathlib
import subprocess
import tempfile
import unittest

BIN = pathlib.Path(os.environ["NOMBO_BIN"])
FIXTURES = pathlib.Path(__file__).parent.parent / "fixtures"
POOL = ["--content", FIXTURES, "--scene", "Pool"]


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
