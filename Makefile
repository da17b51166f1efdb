# Every target installs what is missing first, so a fresh Debian machine needs nothing else.
JOBS ?= $(shell nproc)
RELEASE := build/release
DEBUG := build/debug
TSAN := build/tsan
SYNTAX_CLANG := build/syntax-clang
OPTIMISED := build/optimised
CMAKE_FLAGS ?=
# The test builds: combined sources, platform and client linked once as shared libraries, warnings
# as errors, and debug information cut to the line tables that sanitizer reports need.
TEST_FLAGS := -DQN_UNITY=ON -DQN_SHARED_CLIENT=ON -DQN_WERROR=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1

.PHONY: deps run test test-build test-optimised release-check bench release release-config debug fuzz clean

deps:
	@bash scripts/deps.sh

release-config: deps
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null

release: release-config
	@cmake --build $(RELEASE) -j $(JOBS)

debug: deps
	@cmake -S . -B $(DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS) --target all test_programs

# The client against the scripted login servers on this machine's loopback; the servers stop with it.
# RUN_ARGS goes to the client's command line ("Replay" starts on the replay list).
RUN_ARGS ?=
run: release-config
	@cmake --build $(RELEASE) -j $(JOBS) --target quarnell demo test_server
	@$(RELEASE)/test_server --login 6900 86400 >build/test_server.log 2>&1 & peer=$$!; \
	trap 'kill $$peer 2>/dev/null' EXIT; trap 'exit 130' INT TERM; \
	cd $(RELEASE)/demo && ../quarnell $(RUN_ARGS)

# Every suite runs its tests in a shuffled order: one seed per run, printed, and given back through
# QN_TEST_SEED (1-99999) to repeat that order.
ifeq ($(origin QN_TEST_SEED),undefined)
QN_TEST_SEED := $(shell shuf -i 1-99999 -n 1)
endif
# What `make release` and `make bench` compile, every source on its own as they do, without making
# code: the combined test builds hide an include that one file lacks and another of its batch brings.
# One parse does it, with clang++ and the libFuzzer targets of `make fuzz` and their replay driver
# too, so what clang refuses fails here; what GCC refuses fails the test build already. CI runs it
# after `make test`, not every test run.
release-check: deps
	@cmake -S . -B $(SYNTAX_CLANG) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQN_SYNTAX_ONLY=ON -DQN_FUZZ=ON \
		-DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(SYNTAX_CLANG) -j $(JOBS) --target all benchmarks test_programs fuzz_all

# Only what the tests run: the suites with ASan and UBSan, then the suites that start threads again
# with ThreadSanitizer (the two cannot share a build).
test-build: deps
	@cmake -S . -B $(DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON $(TEST_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS) --target test_programs
	@cmake -S . -B $(TSAN) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQN_TSAN=ON $(TEST_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(TSAN) -j $(JOBS) --target test_programs

# The suites write only into temporary folders: a run that leaves a file in the source tree or in
# the folders the suites run in fails.
test: test-build
	@echo "Test order seed: $(QN_TEST_SEED) (repeat with QN_TEST_SEED=$(QN_TEST_SEED) make test)"
	GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$(QN_TEST_SEED) bash scripts/leaves_no_files.sh . $(DEBUG)/testwork \
		ctest --test-dir $(DEBUG) --output-on-failure -j $(JOBS)
	GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$(QN_TEST_SEED) bash scripts/leaves_no_files.sh . $(TSAN)/testwork \
		ctest --test-dir $(TSAN) --output-on-failure -j $(JOBS)
	@bash scripts/check_format.sh

# The suites built optimised and without sanitizers, as the players' program is: what only the
# optimiser changes (a freed object's address reused, a check compiled out) shows here. CI does not
# run it.
test-optimised: deps
	@cmake -S . -B $(OPTIMISED) -G Ninja -DCMAKE_BUILD_TYPE=Release $(TEST_FLAGS) $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(OPTIMISED) -j $(JOBS) --target test_programs
	@echo "Test order seed: $(QN_TEST_SEED) (repeat with QN_TEST_SEED=$(QN_TEST_SEED) make test-optimised)"
	GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$(QN_TEST_SEED) bash scripts/leaves_no_files.sh . $(OPTIMISED)/testwork \
		ctest --test-dir $(OPTIMISED) --output-on-failure -j $(JOBS)

bench: release
	@cmake --build $(RELEASE) -j $(JOBS) --target benchmarks
	@out=$$(mktemp -d); trap 'rm -rf "$$out"' EXIT; \
	for b in $(RELEASE)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.5 --benchmark_repetitions=3 \
		--benchmark_report_aggregates_only=true --benchmark_out="$$out/$${b##*/}.json" \
		--benchmark_out_format=json; done; \
	echo "== each pair's median ratio (bench/pairs.txt)"; python3 scripts/bench_table.py bench/pairs.txt "$$out"

# FUZZ_SECONDS per target (default 180), FUZZ_PARALLEL targets at once, FUZZ_TARGETS to pick some.
fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf build
