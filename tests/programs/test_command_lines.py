import json
import os

from programs import FIXTURES, POOL, ProgramTest, run


class CommandLines(ProgramTest):
    def test_what_makes_no_sense_says_what_would_and_exits_2(self):
        cases = [
            (["nombo", "--loud"], "", "--fullscreen"),
            (["nombo", "--size", "0x0"], "", "WxH"),
            (["nombo", "--scene", "Moon"], "", "InitScene"),
            (["playtest", "play", "Moon"], "", "day, all"),
            (["playtest", "script", "-", *POOL], "wait 1\njump\n", "-:2: a line is one of: wait S"),
        ]
        for command, script, advice in cases:
            with self.subTest(command=command):
                result = run(*command, script=script)
                self.assertEqual(result.returncode, 2)
                self.assertIn(advice, result.stderr)

    def test_no_display_is_one_plain_sentence(self):
        displays = ("DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")
        bare = {k: v for k, v in os.environ.items() if k not in displays}
        # None at all; a stale X display, as a remote shell may leave; a Wayland name without its runtime folder.
        for stale in ({}, {"DISPLAY": ":65000"}, {"WAYLAND_DISPLAY": "wayland-65000"}):
            with self.subTest(stale=stale):
                result = run("nombo", "--data", self.folder, env={**bare, **stale})
                self.assertEqual((result.returncode, result.stderr), (1, "There is no display to show the game on.\n"))

    def test_the_same_seed_gives_the_same_trace(self):
        traces = []
        for seed in (7, 7, 8):
            trace = self.folder / "trace"
            self.playtest("play", "Pool", *POOL, "--seed", seed, "--trace", trace)
            traces.append([json.loads(line) for line in trace.read_text().splitlines()])
        self.assertEqual(traces[0], traces[1])
        self.assertNotEqual(traces[0], traces[2])
        self.assertIn(("sound", "ball-bounce"), [(entry["event"], entry["name"]) for entry in traces[0]])

    def test_a_script_touches_and_takes_pictures(self):
        shot, trace = self.folder / "pool.png", self.folder / "trace"
        self.playtest("script", "-", *POOL, "--trace", trace, script=f"tap-on Ball\nwait 1\nshot {shot}\n")
        self.assertIn('"name": "ball-bounce"', trace.read_text())
        self.assertEqual(shot.read_bytes()[1:4], b"PNG")

    def test_the_check_names_the_file_and_line_of_a_fault(self):
        (self.folder / "Faulty.scene.yaml").write_text("objects:\n  - SpriteRenderer: props/toys/unicorn\n")
        result = run("playtest", "check", "--content", self.folder)
        self.assertEqual(result.returncode, 1)
        self.assertIn("Faulty.scene.yaml:2: there is no Picture named 'props/toys/unicorn'", result.stderr)

    def test_the_bench_measures_a_scene(self):
        self.assertIn("Pool", self.playtest("scenes", "--content", FIXTURES).split())
        _, row = self.playtest("bench", *POOL, "--seconds", 1).splitlines()
        name, *figures = row.split()
        self.assertEqual(name, "Pool")
        calls, overdraw, memory = map(float, figures[4:7])
        self.assertTrue(calls >= 1 and overdraw >= 1 and memory >= 10, row)

    def test_the_breakdown_tells_where_the_slowest_frames_went(self):
        lines = self.playtest("bench", *POOL, "--seconds", 1, "--breakdown").splitlines()
        hundredth = next(line for line in lines if "the slowest hundredth" in line)
        # The cast is drawn each frame, and its time is theirs, not the whole drawing's.
        self.assertIn("draw SkeletonAnimation", hundredth)
        slowest = lines[lines.index("  the slowest frames:") + 1 :]
        self.assertGreaterEqual(len(slowest), 6)
        self.assertTrue(all(" ms" in line and "outside any section" in line for line in slowest[:6]), slowest)
