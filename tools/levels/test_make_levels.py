#!/usr/bin/env python3
"""Checks of the level generator's reading of the population's findings."""

import importlib.util
import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parents[1]
spec = importlib.util.spec_from_file_location("make_levels", HERE / "make_levels.py")
make_levels = importlib.util.module_from_spec(spec)
spec.loader.exec_module(make_levels)


def entry(level, middle, new, tidy):
    return {"customers": level["Customers"], "time": level["Time"], "patience": level["Customer Time"],
            "target": level["Coins"], "middle": [[c] for c in middle], "new": new, "tidy": tidy}


class Findings(unittest.TestCase):
    level = {"Customers": [["T1_A1"], ["T1_B1", "T1_C1"]], "Time": 100, "Customer Time": 70, "Coins": 120}

    def target(self, middle, new, tidy, level=None):
        findings = {"restaurants": {"1": {"20": entry(level or self.level, middle, new, tidy)}}}
        return make_levels.population_target(findings, 1, 20, self.level, 70)

    def test_the_target_follows_the_population_up_and_down(self):
        # Whatever the level asked before, the target is what the players reached.
        low = self.target([100, 110, 120, 130], [[90, 100]], [[200]])
        high = self.target([200, 210, 220, 230], [[240], [250]], [[300]])
        self.assertLess(low["target"], self.level["Coins"])
        self.assertGreater(high["target"], self.level["Coins"])
        # The designed 70 % of middle players reach it at their first try, unless a new player
        # within three tries or a tidy one's three stars ask for less.
        self.assertEqual((high["bound"], high["cap"]), ("curve", 209))
        # Halfway there from the target it was measured with, so that targets settle.
        self.assertEqual(high["target"], make_levels.round_target((209 + self.level["Coins"]) / 2))
        bound_by_new = self.target([200, 210, 220, 230], [[150, 300], [170]], [[400]])
        # First tries only: a replay's 300 does not raise the target.
        self.assertEqual((bound_by_new["bound"], bound_by_new["cap"]),
                         ("new", round(150 * make_levels.NEW_PLAYER_MARGIN)))

    def test_a_level_measured_otherwise_is_not_read(self):
        for changed in ({"Customer Time": 71}, {"Time": 95}, {"Customers": [["T1_A1"]]}):
            other = dict(self.level, **changed)
            self.assertIsNone(self.target([200, 210], [[190]], [[300]], level=other), changed)


class TargetsOnTheCurve(unittest.TestCase):
    """--curve-targets: the middle player's curve sets the target; new players' misses mend the level."""
    base = {"Customers": [["T1_A1"], ["T1_B1", "T1_C1"]], "Time": 100, "Customer Time": 70, "Coins": 150}

    def run_level(self, middle, new, mends=0, target=150):
        measured = dict(self.base, Coins=target)
        make_levels.mend(measured, mends)
        findings = {"restaurants": {"1": {"20": entry(measured, middle, new, [[400]])}}}
        level = dict(self.base)
        found = make_levels.curve_target(findings, 1, 20, level, 70)
        return found, level

    def test_targets_settle_in_a_dead_band_and_move_halfway_outside_it(self):
        # 70 % of middle players win at the first try: the curve's figure is their 30th percentile.
        cases = [  # middle first tries, target measured with, expected target
            ([150, 152, 156, 160, 170], 150, 150),        # figure 153.6: within the band, stays
            ([140, 141, 142, 143, 144], 150, 150),        # 141.2: 6 % under, stays
            ([200, 210, 220, 230, 240], 150, 180),        # 212: halfway up
            ([100, 101, 102, 103, 104], 150, 125),        # 101.2: halfway down
        ]
        for middle, measured_with, expected in cases:
            found, _ = self.run_level(middle, [[999]], target=measured_with)
            self.assertEqual(found["target"], expected, middle)

    def test_a_level_its_new_players_miss_is_mended_not_cut(self):
        middle = [200, 210, 220, 230, 240]
        cases = [  # new players' tries, mends measured with, mends after, bound
            ([[210], [190, 230]], 0, 0, "curve"),            # every new player won within three
            ([[210], [100, 120, 140, 230]], 0, 1, "curve, mended"),   # one needed a fourth try
            ([[210], [100, 120, 140, 230]], 2, 3, "curve, mended"),   # mends only grow
            ([[210], [100, 120, 140]], make_levels.MOST_MENDS, make_levels.MOST_MENDS, "curve"),
        ]
        for new, before, after, bound in cases:
            found, level = self.run_level(middle, new, mends=before, target=200)
            self.assertEqual(level["Time"], self.base["Time"] + make_levels.COUNTDOWN_MEND * after, new)
            self.assertEqual(level["Customer Time"], self.base["Customer Time"] + make_levels.PATIENCE_MEND * after)
            self.assertEqual(found["bound"], bound)
            # The target stays on the curve (212, within the band of 200), however the new players did.
            self.assertEqual(found["target"], 200)

    def test_other_guests_are_not_read(self):
        findings = {"restaurants": {"1": {"20": entry(dict(self.base, Customers=[["T1_A1"]]), [200], [[1]], [[1]])}}}
        self.assertIsNone(make_levels.curve_target(findings, 1, 20, dict(self.base), 70))


class FindingsOfAnotherLevelFile(unittest.TestCase):
    def test_are_refused_with_both_digests_named(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = Path(tmp)
            (tree / "tools" / "levels").mkdir(parents=True)
            shutil.copy(HERE / "make_levels.py", tree / "tools" / "levels")
            shutil.copytree(ROOT / "data", tree / "data", ignore=shutil.ignore_patterns("art", "sounds"))
            findings = tree / "data" / "balance-findings.json"
            text = json.loads(findings.read_text())
            text["levels_digest"] = "0123456789abcdef"
            findings.write_text(json.dumps(text))
            before = (tree / "data" / "JasonTesting.json").read_text()
            run = subprocess.run([sys.executable, str(tree / "tools" / "levels" / "make_levels.py")],
                                 capture_output=True, text=True)
            self.assertNotEqual(run.returncode, 0)
            self.assertIn("made on another level file", run.stderr)
            self.assertIn("0123456789abcdef", run.stderr)
            self.assertEqual((tree / "data" / "JasonTesting.json").read_text(), before)


if __name__ == "__main__":
    unittest.main()
