import os
import pathlib
import subprocess
import time

from programs import BIN, HEIGHT, PATIENCE, POOL, WindowTest


def wakes_and_ticks(pid):
    """How often the process's threads have slept or been made to wait, and the clock ticks that they have run for."""
    wakes = ticks = 0
    for thread in pathlib.Path(f"/proc/{pid}/task").iterdir():
        try:
            status = (thread / "status").read_text()
            ticks += sum(map(int, (thread / "stat").read_text().rsplit(")", 1)[1].split()[11:13]))
        except FileNotFoundError:  # a thread that ended meanwhile
            continue
        wakes += sum(int(line.split()[1]) for line in status.splitlines() if "ctxt_switches" in line)
    return wakes, ticks


class RealWindow(WindowTest):
    def test_the_ball_bounces_when_it_is_clicked(self):
        x, y = self.ball_centre()

        def ball_is_there():
            return self.ball_is_at(x, y)

        env = self.open_display()
        game = self.start([BIN / "nombo", *POOL, "--data", self.folder / "data"], env=env)

        def click():
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], env=env, check=True)

        # The title and the curtain come first, so the ball must lie still for a while to be the real one.
        self.wait_until(lambda: all(ball_is_there() and not time.sleep(0.1) for _ in range(30)), "no ball showed")
        def click_and_watch():
            # One click, then time for the hop to show: clicking again at once would start the hop over and over.
            click()
            settle = time.monotonic() + 2
            while time.monotonic() < settle:
                if not ball_is_there():
                    return True
                time.sleep(0.03)
            return False

        self.wait_until(click_and_watch, "the ball never left the water")
        self.wait_until(ball_is_there, "the ball never came back")

        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_hidden_window_draws_nothing_and_sleeps_until_it_is_shown(self):
        ball = self.ball_centre()
        # A device that mixes in real time as speakers do, so that the sound's threads are seen resting too.
        env = {**self.open_display(), "ALSOFT_DRIVERS": "null"}
        game = self.start([BIN / "nombo", *POOL, "--data", self.folder / "data"], env=env)
        self.wait_until(lambda: self.ball_is_at(*ball), "no ball showed")
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "."], env=env, check=True,
                                capture_output=True, text=True).stdout.split()[0]

        subprocess.run(["xdotool", "windowunmap", "--sync", window], env=env, check=True)
        time.sleep(2)  # the sounds that were playing are held, and the device rests once it has sounded what it had
        seconds = 3
        wakes, ticks = wakes_and_ticks(game.pid)
        time.sleep(seconds)
        after = wakes_and_ticks(game.pid)
        self.assertLess((after[0] - wakes) / seconds, 5, "the hidden game kept waking up")
        self.assertLess((after[1] - ticks) / os.sysconf("SC_CLK_TCK") / seconds, 0.02, "the hidden game kept busy")

        subprocess.run(["xdotool", "windowmap", "--sync", window], env=env, check=True)
        self.wait_until(lambda: self.ball_is_at(*ball), "the game did not come back when its window did")
        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)

    def test_a_resized_window_shows_the_scene_as_a_window_of_that_shape_would(self):
        narrow = 960
        before, after = self.ball_centre(), self.ball_centre("--size", f"{narrow}x{HEIGHT}")
        self.assertGreater(before[0] - after[0], 100)

        env = self.open_display()
        game = self.start([BIN / "nombo", *POOL, "--data", self.folder / "data"], env=env)
        self.wait_until(lambda: self.ball_is_at(*before), "no ball showed")
        window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "."], env=env, check=True,
                                capture_output=True, text=True).stdout.split()[0]
        subprocess.run(["xdotool", "windowsize", window, str(narrow), str(HEIGHT)], env=env, check=True)
        self.wait_until(lambda: self.ball_is_at(*after), "the scene did not follow the window's new shape")
        self.assertFalse(self.screen()[:, narrow + 10:].any(), "something was drawn beyond the window")

        game.terminate()
        self.assertEqual(game.wait(PATIENCE), 0)
