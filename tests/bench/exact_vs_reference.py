#!/usr/bin/env python3
"""The exact kernels of KOSTRAVI, RAFTOMIN and YORMELAN beside the Python
references of their speed goals, measured side by side on this machine.

  KOSTRAVI  math.comb(m, n) for (100, 50), (200, 100), (400, 200), (400, 49):
            timeit, the best of 5 x 2000 calls.
  RAFTOMIN  mpmath's bernfrac(n) for n = 20, 40, 60, 80, 100;
  YORMELAN  mpmath's eulernum(n, exact=True) for the same n: mpmath keeps
            what it computed, so only the first call after the import in a
            fresh interpreter counts; the median of seven fresh processes.

The kernels' times come from their Google Benchmark programs
(--benchmark_format=json, real time). Prints one line a case: both times and
their ratio; the goal is a ratio of at most 1 everywhere. Nothing is
asserted: timings belong to no test run.

Run from the repository root after a build into ./build, with Debian's
python3 (the one with python3-mpmath):
    /usr/bin/python3 tests/bench/exact_vs_reference.py [BUILD_DIR]
"""
import json
import os
import statistics
import subprocess
import sys
import timeit

BUILD = sys.argv[1] if len(sys.argv) > 1 else "build"
PY = sys.executable


def kernel_times(program, name_filter):
    out = subprocess.run([os.path.join(BUILD, program), "--benchmark_format=json",
                          "--benchmark_filter=" + name_filter, "--benchmark_repetitions=5",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    times = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3}[b["time_unit"]]
            times[b["run_name"]] = b["real_time"] * scale
    return times


def first_call(expr, setup):
    code = ("import time\n%s\nt = time.perf_counter()\n%s\nprint(time.perf_counter() - t)"
            % (setup, expr))
    runs = [float(subprocess.run([PY, "-c", code], check=True, capture_output=True,
                                 text=True).stdout) for _ in range(7)]
    return statistics.median(runs)


def line(label, kernel, reference):
    print("%-28s kernel %10.3f us   reference %10.3f us   ratio %.2f"
          % (label, kernel * 1e6, reference * 1e6, kernel / reference))


def main():
    k = kernel_times("tests/programs/KOSTRAVI/kostravi_benchmark", "Exact_[0-9]")
    for (m, n) in ((100, 50), (200, 100), (400, 200), (400, 49)):
        ref = min(timeit.repeat("comb(%d, %d)" % (m, n), "from math import comb",
                                number=2000, repeat=5)) / 2000
        line("KOSTRAVI C(%d, %d)" % (m, n), k["BM_Exact_%d_%d" % (m, n)], ref)
    b = kernel_times("tests/programs/RAFTOMIN/raftomin_benchmark", "BernoulliExact")
    e = kernel_times("tests/programs/YORMELAN/yormelan_benchmark", "EulerExact")
    for n in (20, 40, 60, 80, 100):
        line("RAFTOMIN B(%d)" % n, b["BM_BernoulliExact/%d" % n],
             first_call("bernfrac(%d)" % n, "from mpmath import bernfrac"))
    for n in (20, 40, 60, 80, 100):
        line("YORMELAN E(%d)" % n, e["BM_EulerExact/%d" % n],
             first_call("eulernum(%d, exact=True)" % n, "from mpmath import eulernum"))


if __name__ == "__main__":
    main()
