#!/usr/bin/env python3
"""The closing table of `make bench`: for each pair of bench/pairs.txt, the median of the benchmark
over the median of its baseline (or the median alone where there is no baseline), its goal, and
whether the goal holds. Reads the JSON files the benchmark programs wrote into one folder."""
import json
import os
import re
import sys

# What Google Benchmark adds to a run's name for its options, which bench/pairs.txt leaves out.
OPTION_PARTS = re.compile(r"/(iterations:\d+|repeats:\d+|min_time:[^/]+|manual_time|process_time|real_time)")


def medians(folder):
    """{(program, benchmark run name): {field: value}} of the median aggregates."""
    found = {}
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".json"):
            continue
        program = name[: -len(".json")]
        if program.startswith("bench_"):
            program = program[len("bench_"):]
        try:
            with open(os.path.join(folder, name)) as f:
                report = json.load(f)
        except (OSError, ValueError):
            continue
        for run in report.get("benchmarks", []):
            if run.get("run_type") == "aggregate" and run.get("aggregate_name") != "median":
                continue
            if run.get("error_occurred"):
                continue
            key = (program, OPTION_PARTS.sub("", run.get("run_name", run["name"])))
            # A median beats a single run of the same name.
            if key in found and run.get("run_type") != "aggregate":
                continue
            found[key] = run
    return found


# Times are reported in each benchmark's own unit; a ratio compares them in one.
NANOSECONDS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def in_nanoseconds(run, field):
    """The run's field, times converted to nanoseconds; None when the run has no such field."""
    value = run.get(field)
    if value is None or field not in ("real_time", "cpu_time"):
        return value
    return value * NANOSECONDS[run.get("time_unit", "ns")]


def pairs(path):
    with open(path) as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if line:
                program, benchmark, baseline, field, goal = line
                yield program, benchmark, baseline, field, float(goal)


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: bench_table.py PAIRS_FILE JSON_FOLDER")
    runs = medians(sys.argv[2])
    rows = [("program", "benchmark", "baseline", "field", "median", "goal", "holds")]
    held = True
    for program, benchmark, baseline, field, goal in pairs(sys.argv[1]):
        # A figure alone keeps its benchmark's unit, in which its goal is given.
        mine = (runs.get((program, benchmark), {}).get(field) if baseline == "-"
                else in_nanoseconds(runs.get((program, benchmark), {}), field))
        base = in_nanoseconds(runs.get((program, baseline), {}), field) if baseline != "-" else 1.0
        if mine is None or not base:
            rows.append((program, benchmark, baseline, field, "not run", f"{goal:g}", "?"))
            continue
        value = mine / base
        shown = (f"{value:.3g}" if baseline == "-" else f"{value:.2f}x" if value >= 0.01 else f"{value:.2g}x")
        holds = value <= goal
        held = held and holds
        rows.append((program, benchmark, baseline, field, shown,
                     f"<= {goal:g}{'x' if baseline != '-' else ''}", "yes" if holds else "NO"))
    widths = [max(len(str(row[i])) for row in rows) for i in range(len(rows[0]))]
    for row in rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(row, widths)).rstrip())
    print("every goal holds" if held else "some goals do not hold")


if __name__ == "__main__":
    main()
