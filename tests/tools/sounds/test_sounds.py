"""The renderer's bookkeeping and signal handling. No synthesiser is needed: only python3-yaml and python3-numpy.

Run with: /usr/bin/python3 -m unittest discover -s tests/tools/sounds
"""

import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools"))

from sounds import audio, effects, library, voices
from sounds.library import SoundError
from sounds.update import update

SPEAKERS = """
speakers:
  girl: {en: {voice: slt-hts, pitch: 280}, ru: {voice: ru, pitch: 265}}
moods:
  plain: {}
"""
HELLO = 'hello: {who: girl, en: "Hello!", ru: "Прив+ет!"}\n'
POP = "pop: {for: a bubble, layers: [{tone: 400, length: 0.1}]}\n"
ENGLISH, RUSSIAN = "MultiLanguage/English/hello.opus", "MultiLanguage/Russian/hello.opus"
EFFECT, TUNE = "NonLanguage/pop.opus", "NonLanguage/A tune.opus"


def fake_render(clip):
    return repr(clip.source).encode()


class UpdateTest(unittest.TestCase):
    def setUp(self):
        self.sounds = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.write("speakers.yaml", SPEAKERS)
        self.write("shared/lines.yaml", HELLO)
        self.write("shared/effects.yaml", POP)
        self.write("shared/A tune.abc", "X:1\nK:C\nCEG\n")
        self.assertCountEqual(self.update().rendered, [ENGLISH, RUSSIAN, EFFECT, TUNE])

    def write(self, name, text):
        path = self.sounds / "Sources" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def edit(self, name, old, new):
        self.write(name, (self.sounds / "Sources" / name).read_text(encoding="utf-8").replace(old, new))

    def update(self, render=fake_render, **options):
        return update(self.sounds, render, jobs=2, **options)

    def test_an_edit_renders_only_the_clips_that_it_changes(self):
        for name, old, new, expected in [
            ("shared/lines.yaml", "Hello!", "Hi!", [ENGLISH]),
            ("speakers.yaml", "265", "270", [RUSSIAN]),
            ("speakers.yaml", "plain: {}", "plain: {pace: 2}", [ENGLISH, RUSSIAN]),
            ("shared/effects.yaml", "400", "500", [EFFECT]),
            ("shared/A tune.abc", "CEG", "CFA", [TUNE]),
            ("shared/effects.yaml", "a bubble", "a balloon", []),
            ("shared/lines.yaml", "{who: girl,", "{  # the layout\n  who: 'girl',", []),
        ]:
            with self.subTest(new):
                self.edit(name, old, new)
                self.assertEqual(self.update().rendered, expected)

    def test_a_recording_survives_edits_forcing_and_the_loss_of_its_source(self):
        replaced, brought = self.sounds / ENGLISH, self.sounds / "MultiLanguage/English/bye.opus"
        for file in (replaced, brought):
            file.write_bytes(b"a real voice")
        self.write("shared/lines.yaml", HELLO.replace("Hello", "Hi") + HELLO.replace("hello", "bye"))
        for _ in range(2):
            self.assertEqual(len(self.update(again=["*"]).recordings), 2)
        self.write("shared/lines.yaml", "")
        self.assertCountEqual(self.update().removed, [RUSSIAN, "MultiLanguage/Russian/bye.opus"])
        self.assertEqual([replaced.read_bytes(), brought.read_bytes()], [b"a real voice"] * 2)

    def test_a_sound_keeps_its_record_when_it_moves_to_another_folder(self):
        self.write("shared/effects.yaml", "")
        self.write("fishing/effects.yaml", POP)
        self.assertIn(EFFECT, self.update().fresh)
        self.assertIn(EFFECT, library.read_yaml(self.sounds / "Sources/fishing/rendered.yaml"))
        self.assertNotIn(EFFECT, library.read_yaml(self.sounds / "Sources/shared/rendered.yaml"))

    def test_a_failed_clip_keeps_its_old_file_and_stays_due(self):
        def no_english(clip):
            if clip.path == ENGLISH:
                raise SoundError("no voice")
            return fake_render(clip)

        before = (self.sounds / ENGLISH).read_bytes()
        self.edit("shared/lines.yaml", "!", "?")
        outcome = self.update(no_english)
        self.assertEqual((outcome.rendered, len(outcome.errors)), ([RUSSIAN], 1))
        self.assertEqual((self.sounds / ENGLISH).read_bytes(), before)
        self.assertEqual(self.update().rendered, [ENGLISH])

    def test_faulty_sources_are_refused_by_name(self):
        for text, complaint in [
            ("bye: {who: girl, en: Bye}", "bye lacks 'ru'"),
            ("bye: {who: ghost, en: Bye, ru: Пока}", "'ghost' is not among the speakers"),
            ("bye: {who: girl, en: Bye, now, ru: Пока}", "unknown field 'now'"),
            (HELLO.replace("hello", "POP"), "already defined"),
            (HELLO.replace("hello", "../up"), "cannot be a file's name"),
            (HELLO.replace("hello", "bye") * 2, "'bye' is given twice"),
        ]:
            with self.subTest(complaint), self.assertRaisesRegex(SoundError, complaint):
                self.write("fishing/lines.yaml", text)
                self.update()

    def test_the_source_hash_is_the_documented_one(self):
        # The content check computes the same in C++; docs/content/sounds.md has this example.
        hashes = {clip.path: clip.source_hash for clip in library.load(self.sounds)}
        self.assertEqual((hashes[ENGLISH], hashes[EFFECT]), ("58b2a4c00fffa3e0", "c1f6975d0f095af6"))


class SignalTest(unittest.TestCase):
    def test_loudness_agrees_with_the_standard(self):
        full_scale_sine = np.sin(2 * np.pi * 997 * np.arange(audio.RATE) / audio.RATE)
        self.assertAlmostEqual(audio.loudness(full_scale_sine), -3.01, delta=0.05)

    def test_levelling_reaches_its_target_without_a_spike_passing_the_ceiling(self):
        samples = np.random.RandomState(0).normal(0, 0.01, audio.RATE)
        samples[20000] = 0.5
        levelled = audio.levelled(samples, -18)
        self.assertAlmostEqual(audio.loudness(levelled), -18, delta=0.3)
        self.assertLessEqual(np.abs(levelled).max(), audio.gain(audio.CEILING_DB) + 1e-9)

    def test_a_loop_rings_on_over_its_own_beginning(self):
        loop = effects.synthesise({"loop": 1, "layers": [{"tone": 220.3, "at": 0.9, "length": 0.4, "shape": 1}]})
        self.assertEqual(len(loop), audio.RATE)
        self.assertGreater(np.abs(loop[:audio.count(0.1)]).max(), 0.9 * np.abs(loop).max())
        self.assertLessEqual(abs(loop[0] - loop[-1]), np.abs(np.diff(loop)).max())

    def test_a_recipe_always_sounds_the_same_and_ends_when_its_layers_do(self):
        recipe = {"layers": [{"noise": [300, 900], "length": 0.2}, {"bubbles": [400, 900], "length": 0.2, "spread": 3}]}
        samples = effects.synthesise(recipe)
        np.testing.assert_array_equal(samples, effects.synthesise(recipe))
        self.assertLessEqual(len(samples), audio.count(0.2))

    def test_russian_stress_marks(self):
        self.assertEqual(voices.stressed("Ой, вот твой приз! Ур+а, всё!"), "+Ой, вот твой пр+из! Ур+а, всё!")
        for words in ("Ура+!", "Hello", "3 звезд+ы"):
            with self.subTest(words), self.assertRaises(SoundError):
                voices.stressed(words)


if __name__ == "__main__":
    unittest.main()
