#!/usr/bin/env bash
# make fuzz: builds the fuzz targets with clang++ and libFuzzer in build/fuzz and runs each for
# FUZZ_SECONDS (default 180) under a memory limit, FUZZ_PARALLEL at a time (default 3). Crashes go
# to build/fuzz/crashes/<target>/ with the command that reproduces them, limits included; any new
# crash, or a target that did not run, makes the run fail. FUZZ_TARGETS="a b" picks targets; the
# grown corpora stay in build/fuzz/corpus/<target>/ for the next run.
set -euo pipefail
cd "$(dirname "$0")/.."
# Absolute: the targets work in a game folder of their own. FUZZ_BUILD_DIR and FUZZ_SKIP_BUILD=1
# run targets built elsewhere (the script's own test plants them).
BUILD=${FUZZ_BUILD_DIR:-$PWD/build/fuzz}
SRC=$PWD
SECONDS_EACH=${FUZZ_SECONDS:-180}
PARALLEL=${FUZZ_PARALLEL:-3}
# Far above what any of our small inputs may honestly make us hold: a size field claiming
# gigabytes runs into it.
RSS_MB=${FUZZ_RSS_MB:-2048}
MALLOC_MB=${FUZZ_MALLOC_MB:-512}
# A unit that takes seconds is a finding: a whole picture or map decodes in well under one here.
TIMEOUT_S=${FUZZ_TIMEOUT:-3}

if [ "${FUZZ_SKIP_BUILD:-0}" != 1 ]; then
  # Optimised a little: the sanitizers find the same faults, several times faster.
  cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
    -DCMAKE_C_FLAGS_DEBUG="-g -O1" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DQN_FUZZ=ON >/dev/null
  cmake --build "$BUILD" -j "${JOBS:-$(nproc)}" --target fuzz_all
fi

# Every source of tests/fuzz/ is a target but the replay driver and the support code (fuzz_*), as
# the build has it.
targets=${FUZZ_TARGETS:-$(cd "$SRC/tests/fuzz" && ls *.cpp | sed -e 's/\.cpp$//' | grep -v -e '^replay_main$' -e '^fuzz_')}

# Prints one summary line per target, then one CRASH line per new artifact; answers 1 when the
# target left an artifact, 2 when it never ran. Its counts go to a file of the run's results:
# status, executions, then the findings by kind (crashes and leaks, slow units, out-of-memory).
run_one() {
  local t=$1
  local result="$BUILD/logs/results/$t"
  local crashes="$BUILD/crashes/$t" corpus="$BUILD/corpus/$t" log="$BUILD/logs/$t.log"
  local -a limits=(-rss_limit_mb="$RSS_MB" -malloc_limit_mb="$MALLOC_MB" -timeout="$TIMEOUT_S")
  local -a extra=()
  mkdir -p "$crashes" "$corpus"
  [ -f "$SRC/tests/fuzz/dict/$t.dict" ] && extra+=(-dict="$SRC/tests/fuzz/dict/$t.dict")
  # libFuzzer writes what it grows into the first folder it is given, so the run's own corpus goes
  # first; it refuses a folder that is not there, so only the seed folders that are follow.
  local -a corpora=("$corpus")
  [ -d "$BUILD/fuzz_seeds/$t" ] && corpora+=("$BUILD/fuzz_seeds/$t")
  [ -d "$SRC/tests/fuzz/regressions/$t" ] && corpora+=("$SRC/tests/fuzz/regressions/$t")
  # Leaks inside system libraries (fontconfig's set-up) are no finding of ours.
  local env="SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen XDG_CONFIG_HOME=$BUILD/home/$t XDG_STATE_HOME=$BUILD/home/$t"
  env+=" LSAN_OPTIONS=suppressions=$SRC/tests/support/lsan_suppressions.txt:print_suppressions=0"
  if [ ! -x "$BUILD/fuzz_$t" ]; then
    echo "$t: DID NOT RUN: no program $BUILD/fuzz_$t"
    echo "2 0 0 0 0" >"$result"
    return 2
  fi
  env $env "$BUILD/fuzz_$t" -max_total_time="$SECONDS_EACH" "${limits[@]}" -print_final_stats=1 \
    -artifact_prefix="$crashes/" "${extra[@]}" "${corpora[@]}" >"$log" 2>&1 || true
  # Only what this run found; earlier crashes stay beside them.
  local found
  found=$(find "$crashes" -type f -newer "$BUILD/logs/.started")
  local stats
  # libFuzzer's closing lines: coverage, then the executions.
  stats=$(grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$log" | tail -2 | paste -sd '|' || true)
  local runs
  runs=$(sed -nE 's/^Done ([0-9]+) runs.*/\1/p' "$log" | tail -1)
  count() { [ -z "$found" ] && echo 0 || grep -cE "/($1)-[^/]*$" <<<"$found" || true; }
  local findings
  findings="$(count 'crash|leak|deadly-signal') $(count 'timeout|slow-unit') $(count oom)"
  if [ -z "$found" ] && ! grep -qE '^#[0-9]+[[:space:]]+INITED' "$log"; then
    echo "$t: DID NOT RUN: see $log"
    echo "2 ${runs:-0} $findings" >"$result"
    return 2
  fi
  echo "$t: ${stats:-no final line, see $log}"
  echo "$([ -z "$found" ] && echo 0 || echo 1) ${runs:-0} $findings" >"$result"
  [ -z "$found" ] && return 0
  local c
  while read -r c; do
    echo "  $t CRASH: $env $BUILD/fuzz_$t ${limits[*]} $c"
  done <<<"$found"
  return 1
}

rm -rf "$BUILD/logs/results"
mkdir -p "$BUILD/logs/results"
touch "$BUILD/logs/.started"
export -f run_one
export BUILD SRC SECONDS_EACH RSS_MB MALLOC_MB TIMEOUT_S
# xargs answers 123 when any target failed; the lines say which and how.
status=0
printf '%s\n' $targets | xargs -P "$PARALLEL" -I{} bash -c 'run_one {}' || status=1
[ "$status" = 0 ] || echo "fuzz: new crashes or targets that did not run (above)" >&2
# The run in one closing line, as a clean run and a failed one both end.
cat "$BUILD/logs/results/"* 2>/dev/null | awk '
  { n++; if ($1 == 0) passed++; if ($1 == 2) idle++; runs += $2; crashes += $3; slow += $4; oom += $5 }
  END { printf "fuzz: %d targets, %d passed, %d failed (%d did not run); %d executions; %d findings: %d crashes, %d slow units, %d out-of-memory\n",
        n, passed, n - passed, idle, runs, crashes + slow + oom, crashes, slow, oom }'
exit "$status"
