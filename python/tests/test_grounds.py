"""terrains() and grounds() list what pathcalc terrains lists, the constants
the same doubles: the list writes each as the shortest text that reads back."""

import json

import pathcalc
from conftest import run


def listed():
    done = run("terrains", "--format=json")
    assert done.returncode == 0, done.stderr
    return [json.loads(line) for line in done.stdout.splitlines()]


def test_the_lists_are_the_commands():
    # The list names a terrain type by its number, which terrain= takes as one.
    rows = listed()
    terrains = [{**r, "terrain": int(r["terrain"])} for r in rows if r["terrain"].isdigit()]
    named = [{"name": r.pop("terrain"), **r} for r in rows if not r["terrain"].isdigit()]
    assert pathcalc.terrains() == terrains
    assert pathcalc.grounds() == named
    assert [t["terrain"] for t in terrains] == list(range(1, 19))


def test_every_named_ground_is_a_path():
    # Each name the list gives is a ground a path takes.
    for ground in pathcalc.grounds():
        assert pathcalc.p368(1.0, 10, path=[(None, ground["name"])]).converged
