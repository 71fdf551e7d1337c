"""noise() gives the radio noise of ITU-R P.372 as the Study Group's own
software gives it, to 0.05 dB on every row of the reference, with the noise
power and field in the bandwidth from the total's median; an input out of
its range raises ValueError naming it and its range."""

import csv
import math
import os
from collections import defaultdict

import numpy as np
import pytest

import pathcalc

REFERENCE = os.path.join(os.path.dirname(__file__), "..", "..", "reference", "p372-noise.csv")

# The reference's columns for each of the module's.
COLUMNS = {
    "atmospheric_Fa_dB": "Fa_atmospheric_dB",
    "atmospheric_Du_dB": "Du_atmospheric_dB",
    "atmospheric_Dl_dB": "Dl_atmospheric_dB",
    "galactic_Fa_dB": "Fa_galactic_dB",
    "manmade_Fa_dB": "Fa_manmade_dB",
    "total_Fa_dB": "Fa_total_dB",
    "total_Du_dB": "Du_total_dB",
    "total_Dl_dB": "Dl_total_dB",
}


def receptions():
    """The reference's rows by reception and environment, in their order."""
    grouped = defaultdict(list)
    with open(REFERENCE, newline="", encoding="utf-8") as f:
        for row in csv.DictReader(f):
            key = (float(row["lat_deg"]), float(row["lon_deg"]), int(row["month"]),
                   int(row["utc_hour"]), row["environment"].replace("_", "-"))
            grouped[key].append(row)
    return grouped


def test_every_reference_row():
    for (lat, lon, month, hour, environment), rows in receptions().items():
        frequencies = np.array([float(r["f_MHz"]) for r in rows])
        result = pathcalc.noise(frequencies, location=(lat, lon), month=month, hour_utc=hour,
                                environment=environment)
        assert result.frequency_MHz.tolist() == frequencies.tolist()
        for column, theirs in COLUMNS.items():
            for got, row in zip(getattr(result, column), rows):
                # Without man-made noise the reference writes a figure of its own; ours is NaN.
                if column == "manmade_Fa_dB" and environment == "none":
                    assert math.isnan(got)
                else:
                    assert got == pytest.approx(float(row[theirs]), abs=0.05), (column, row)


@pytest.mark.parametrize("bandwidth", [1, 2500, 1e6])
def test_power_and_field_in_the_bandwidth(bandwidth):
    f = np.array([0.0136, 0.475, 7.0, 30.0])
    r = pathcalc.noise(f, location=(-33.87, 151.2), month=1, hour_utc=4, bandwidth_hz=bandwidth)
    assert r.noise_dBm == pytest.approx(r.total_Fa_dB - 174 + 10 * np.log10(bandwidth))
    assert r.noise_dBuVm == pytest.approx(r.total_Fa_dB + 20 * np.log10(f) +
                                          10 * np.log10(bandwidth) - 95.5)


def test_scalars_and_defaults():
    # A rural receiver in 2500 Hz unless told.
    one = pathcalc.noise(1.8, location=(40, -100), month=7, hour_utc=0)
    rural = pathcalc.noise(np.array([1.8]), location=(40, -100), month=7, hour_utc=0,
                           environment="rural", bandwidth_hz=2500)
    assert isinstance(one.total_Fa_dB, float)
    assert [getattr(one, c) for c in one.columns] == [getattr(rural, c)[0] for c in one.columns]


@pytest.mark.parametrize("keywords, message", [
    ({"frequency_mhz": 40}, "frequency must be 0.01 to 30 MHz"),
    ({"frequency_mhz": np.array([1, 0.005])}, "frequency must be 0.01 to 30 MHz"),
    ({"location": (91, 0)}, "latitude must be -90 to 90 degrees"),
    ({"location": (0, 400)}, "longitude must be -180 to 360 degrees"),
    ({"month": 13}, "month must be a whole number 1 to 12"),
    ({"month": 6.5}, "month must be a whole number 1 to 12"),
    ({"hour_utc": 24}, "hour must be a whole number 0 to 23 (UTC)"),
    ({"environment": "suburb"}, "environment"),
    ({"bandwidth_hz": 0}, "bandwidth must be above 0 Hz (finite)"),
])
def test_inputs_out_of_range(keywords, message):
    arguments = {"frequency_mhz": 1.0, "location": (0, 0), "month": 1, "hour_utc": 0, **keywords}
    with pytest.raises(ValueError, match=message.replace("(", r"\(").replace(")", r"\)")):
        pathcalc.noise(**arguments)
