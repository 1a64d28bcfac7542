#!/usr/bin/env python3
"""Runs ink_bench and the inkjs benchmark on the same stories and prints one table (called by compare.sh)."""
import json
import os
import statistics
import subprocess
import sys
import time

STORIES = ["the_intercept", "swindlestones", "pontoon_example", "synthetic_dates"]


def ours(build):
    out = subprocess.run([os.path.join(build, "bench/ink/ink_bench"), "--benchmark_format=json",
                          "--benchmark_min_time=1", "--benchmark_repetitions=3",
                          "--benchmark_report_aggregates_only=true"],
                         check=True, capture_output=True, text=True).stdout
    rows = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name, label = b["run_name"], b.get("label", "")
        story = label.split("/")[0]
        r = rows.setdefault(story, {})
        if name.startswith("BM_Load/"):
            r["load_us"] = b["real_time"]
        elif name.startswith("BM_Playthrough/"):
            policy = label.split("/")[1]
            r[policy + "_per_s"] = b["items_per_second"]
        elif name.startswith("BM_SaveState/"):
            r["save_us"] = b["per_save_us"]
        elif name.startswith("BM_LoadState/"):
            r["load_state_us"] = b["per_load_us"]
    return rows


def inkjs(here):
    out = subprocess.run(["node", os.path.join(here, "inkjs_bench.js"), os.path.join(here, "stories")] + STORIES,
                         check=True, capture_output=True, text=True).stdout
    return {r["story"]: r for r in map(json.loads, out.splitlines())}


def whole_process(build, here, story, runs=7):
    path = os.path.join(here, "stories", story + ".json")
    a = [os.path.join(build, "tools/inkplay/inkplay"), path]
    b = ["node", os.path.join(here, "inkjs_play.js"), path]
    ta, tb = [], []
    outputs = set()
    for i in range(runs + 1):
        for cmd, times in ((a, ta), (b, tb)):
            start = time.perf_counter()
            result = subprocess.run(cmd, check=True, capture_output=True, text=True)
            if i > 0:  # the first round warms caches
                times.append(time.perf_counter() - start)
            outputs.add(result.stdout)
    return statistics.median(ta), statistics.median(tb), len(outputs) == 1


def main():
    build, here = sys.argv[1], sys.argv[2]
    o, j = ours(build), inkjs(here)
    print("| story | playthroughs/s first: ours / inkjs (x) | playthroughs/s lcg: ours / inkjs (x) | "
          "load ms: ours / inkjs (x) | save us: ours / inkjs | load state us: ours / inkjs | "
          "whole process ms: inkplay / node (x) |")
    print("|---|---|---|---|---|---|---|")
    for s in STORIES:
        wa, wb, same = whole_process(build, here, s)
        cells = [s]
        for policy in ("first", "lcg"):
            a, b = o[s][policy + "_per_s"], j[s][policy + "_per_s"]
            cells.append(f"{a:,.0f} / {b:,.1f} ({a / b:.1f}x)")
        cells.append(f"{o[s]['load_us'] / 1000:.2f} / {j[s]['load_us'] / 1000:.2f} "
                     f"({j[s]['load_us'] / o[s]['load_us']:.1f}x)")
        cells.append(f"{o[s]['save_us']:.1f} / {j[s]['save_us']:.1f}")
        cells.append(f"{o[s]['load_state_us']:.1f} / {j[s]['load_state_us']:.1f}")
        cells.append(f"{wa * 1000:.1f} / {wb * 1000:.1f} ({wb / wa:.1f}x)" + ("" if same else " OUTPUT DIFFERS"))
        print("| " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
