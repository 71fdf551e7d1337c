"""The Python module's speed against the command line's and the engine's.

Usage: PYTHONPATH=build/python python3 bench/python_bench.py build/pathcalc

1. 10^6 distances from 1 to 10,000 km on one path at 1 MHz over terrain 7,
   in one call, against `pathcalc table` writing the same rows to /dev/null
   (its time includes its start and the writing of the rows).
2. A Python loop of 10,000 one-distance calls over the same path: the time
   per call, and its overhead beyond the computation, the time per row of a
   path set up once in C++ (bench/row_bench), as the module keeps the path
   of the last calls and computes each row of the loop from it.
Each figure is the best of a few runs.
"""

import json
import os
import subprocess
import sys
import time

import numpy as np

import pathcalc

ROWS = 10**6
CALLS = 10000
RUNS = 3

CASES = [
    # name, function, keywords, the command line's options
    ("P.368, exponential", pathcalc.p368, {}, ["--model=p368"]),
    ("P.368, effective radius", pathcalc.p368, {"atmosphere": "effective-radius"},
     ["--model=p368", "--atmosphere=effective-radius"]),
    ("classic", pathcalc.classic, {}, ["--model=classic"]),
]


def best(run, runs=RUNS):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        run()
        times.append(time.perf_counter() - start)
    return min(times)


def command_line(binary, options):
    with open(os.devnull, "wb") as nowhere:
        subprocess.run([binary, "table", "--frequency=1", f"--distance=1:10000:{ROWS}",
                        *options], stdout=nowhere, check=True)


def engine_rows(row_bench):
    """ns per row of a path set up once, by (model, effective radius)."""
    done = subprocess.run([row_bench, "--benchmark_format=json",
                           "--benchmark_filter=BM_RowOfPreparedPath"],
                          capture_output=True, text=True, check=True)
    figures = {}
    for b in json.loads(done.stdout)["benchmarks"]:
        arguments = dict(part.split(":") for part in b["name"].split("/")[1:])
        figures[(int(arguments["model"]), int(arguments["effective"]))] = b["ns_per_row"]
    return figures


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/pathcalc"
    row_bench = os.path.join(os.path.dirname(binary), "bench", "row_bench")
    # The command line's distances: from * (to / from)^t, t = i / (n - 1).
    distances = 1 * np.power(10000 / 1, np.arange(ROWS) / (ROWS - 1))
    loop = distances[:: ROWS // CALLS][:CALLS].tolist()
    engine = engine_rows(row_bench)

    print(f"{ROWS} distances on one path, one call, against pathcalc table to /dev/null:")
    for name, function, keywords, options in CASES:
        module = best(lambda: function(1.0, distances, **keywords))
        command = best(lambda: command_line(binary, options))
        print(f"  {name:24} module {module:6.3f} s ({module / ROWS * 1e9:5.0f} ns a row), "
              f"command line {command:6.3f} s ({command / ROWS * 1e9:5.0f} ns a row)")

    print(f"\nA Python loop of {CALLS} one-distance calls over one path:")
    for name, function, keywords, _ in CASES:
        def calls():
            for km in loop:
                function(1.0, km, **keywords)
        per_call = best(calls) / CALLS * 1e6
        model = 1 if function is pathcalc.classic else 2
        row = engine[(model, 1 if keywords else 0)] / 1000
        print(f"  {name:24} {per_call:6.2f} us a call; the row in C++ {row:6.2f} us; "
              f"overhead {per_call - row:5.2f} us a call")

    one = best(lambda: subprocess.run([binary, "table", "--frequency=1", "--distance=100",
                                       "--model=p368"], capture_output=True, check=True), 20)
    print(f"\nThe command line for one distance (P.368, exponential): {one * 1e3:.2f} ms a run")


if __name__ == "__main__":
    main()
