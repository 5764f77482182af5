import os
import pathlib
import shutil
import struct
import subprocess
import time
import unittest

from programs import PATIENCE, POOL, WindowTest

BUILD = pathlib.Path(os.environ["NOMBO_BUILD"])
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256, 512)
MOST_BYTES = 40 * 1024 * 1024
BLOCK = 4096


def disk_usage(folder):
    """What `du` counts on a disk of 4 KiB blocks."""
    files = [path for path in folder.rglob("*") if path.is_file()]
    return sum(-(-path.stat().st_size // BLOCK) * BLOCK for path in files)


def png_size(path):
    header = path.read_bytes()[:24]
    assert header[:8] == b"\x89PNG\r\n\x1a\n", path
    return struct.unpack(">II", header[16:24])


class Installed(WindowTest):
    @classmethod
    def setUpClass(cls):
        # Installed where the next run finds it, since packing the pictures the first time takes minutes.
        cls.installed = BUILD / "tested-install"
        result = subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.installed], capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(result.stdout + result.stderr)

    def setUp(self):
        super().setUp()
        # Each plays a copy, moved after the install, which must still find what came with it.
        self.prefix = self.folder / "moved"
        shutil.copytree(self.installed, self.prefix, symlinks=True)
        self.elsewhere = self.folder / "elsewhere"
        self.elsewhere.mkdir()

    def play(self, *options):
        """Starts the installed game in a window; what it says goes to `self.said`."""
        env = self.open_display()
        self.said = self.folder / "said"
        with self.said.open("w") as said:
            return self.start([self.prefix / "bin" / "nombo", "--data", self.folder / "data", *options], env=env,
                              cwd=self.elsewhere, stderr=said)

    def test_the_installed_game_plays_from_any_folder(self):
        game = self.play()
        self.wait_until(lambda: len(colours(self.screen())) > 50, "the first scene never showed")
        time.sleep(3)
        self.assertIsNone(game.poll(), "the game stopped by itself")
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0, self.said.read_text())
        self.assertNotIn("error", self.said.read_text().lower())

    def test_it_reads_the_content_that_came_with_it(self):
        (self.prefix / "share" / "nombo" / "content" / "resources" / "InitScene.scene.yaml").unlink()
        self.assertNotEqual(self.play().wait(PATIENCE), 0)
        self.assertIn("InitScene", self.said.read_text())

    def test_it_takes_more_content_from_the_command_line(self):
        x, y = self.ball_centre()
        self.play(*POOL)
        self.wait_until(lambda: self.ball_is_at(x, y), "the installed game did not show the fixtures' scene")

    def test_it_has_a_desktop_entry_and_an_icon_of_each_size(self):
        entry = self.prefix / "share" / "applications" / "nombo.desktop"
        self.assertIn(f"Exec={self.installed / 'bin' / 'nombo'}\n", entry.read_text())
        if shutil.which("desktop-file-validate"):
            result = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
            self.assertEqual((result.returncode, result.stdout), (0, ""))
        for size in ICON_SIZES:
            icon = self.prefix / "share" / "icons" / "hicolor" / f"{size}x{size}" / "apps" / "nombo.png"
            self.assertEqual(png_size(icon), (size, size))

    @unittest.skipIf(os.environ.get("NOMBO_SANITIZE"), "a checked build is larger than the game")
    def test_it_fits_in_forty_mebibytes(self):
        self.assertLess(disk_usage(self.prefix), MOST_BYTES)


def colours(screen):
    return {tuple(pixel) for pixel in screen[::16, ::16].reshape(-1, 3)}
