"""reach() gives the distances of pathcalc reach: the level, each model's
distance and the P.368 field's crossings, and says as data why a level has
no distance where the command says it on standard error."""

import math

import pytest

import pathcalc
from conftest import arguments, fixed, json_rows, significant

CASES = [
    ({"levels": ["54", "S9", "40dBuV/m", "0.5mV/m"], "frequency_mhz": 1.0}, "every kind of level"),
    ({"levels": [54, 20], "frequency_mhz": 1.0, "atmosphere": "effective-radius"},
     "effective radius"),
    # The field recovers over the sea: three crossings of 54 dB(uV/m).
    ({"levels": [120, 54, 10, "S9"], "frequency_mhz": 1.8,
      "path": [(30, "land"), (45, "sea"), (None, "land")]}, "land, sea, land"),
    ({"levels": [100, 500], "frequency_mhz": 1.0, "field_unit": "uV/m", "model": "p368"},
     "levels in uV/m, P.368 alone"),
    ({"levels": [54], "frequency_mhz": 5.0, "model": "classic", "emrp_w": 300},
     "the classic model alone"),
    ({"levels": [60, 30], "frequency_mhz": 5.0, "tx_height_m": 50, "rx_height_m": 50,
      "polarization": "horizontal", "terrain": 2}, "raised antennas"),
]


@pytest.mark.parametrize("keywords, reason", CASES, ids=[c[1] for c in CASES])
def test_distances_are_the_commands(keywords, reason):
    result = pathcalc.reach(**keywords)
    rows, _ = json_rows("reach", *arguments(keywords))
    unit = keywords.get("field_unit", "dBuV/m")
    model = keywords.get("model", "both")
    assert len(rows) == len(result.level)
    for i, row in enumerate(rows):
        assert row["level"] == result.level[i]
        if unit == "dBuV/m":
            assert row["level_dBuVm"] == fixed(result.level_dBuVm[i], 2)
        else:
            assert row["level_uVm"] == significant(10 ** (result.level_dBuVm[i] / 20), 6)
        for m in ("classic", "p368"):
            got = getattr(result, m + "_distance_km")[i]
            if model not in (m, "both"):
                assert math.isnan(got)
                continue
            want = row[m + "_distance_km"]
            assert (None if math.isnan(got) else significant(got, 6)) == want, m
        if model != "classic":
            assert [significant(km, 6) for km in result.p368_crossings_km[i]] == \
                row["p368_crossings_km"]


def test_levels_out_of_reach_say_why():
    # At 10 kHz over sea, 140 dB(uV/m) is above the classic field at its
    # shortest distance, 0.1 km, though not above P.368's at 1 m; neither
    # reaches -2000, and P.368 stops short of -100 too.
    result = pathcalc.reach([140, -2000, -100], 0.01, path=[(None, "sea")])
    _, notes = json_rows("reach", "--field=140,-2000,-100", "--frequency=0.01", "--path=sea")
    assert result.classic_miss.tolist() == ["below-at-shortest", "above-at-farthest", ""]
    assert result.p368_miss.tolist() == ["", "above-at-farthest", "above-at-farthest"]
    assert "the P.368 field is still above -2000, -100 at 10000 km" in notes
    assert "the classic field is below 140 already" in notes
    assert math.isnan(result.classic_distance_km[0]) and math.isnan(result.p368_distance_km[1])
    assert not math.isnan(result.classic_distance_km[2])
