# Every target installs what is missing first, so a fresh Debian machine needs nothing else.
JOBS ?= $(shell nproc)
RELEASE := build/release
DEBUG := build/debug
CMAKE_FLAGS ?=

.PHONY: deps run test bench release debug fuzz clean

deps:
	@bash scripts/deps.sh

release: deps
	@cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS)

debug: deps
	@cmake -S . -B $(DEBUG) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQN_SANITIZE=ON $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(DEBUG) -j $(JOBS)

run: release
	cd build/demo && ../release/quarnell

# Every suite runs its tests in a shuffled order: one seed per run, printed, and given back through
# QN_TEST_SEED (1-99999) to repeat that order.
ifeq ($(origin QN_TEST_SEED),undefined)
QN_TEST_SEED := $(shell shuf -i 1-99999 -n 1)
endif
test: debug
	@echo "Test order seed: $(QN_TEST_SEED) (repeat with QN_TEST_SEED=$(QN_TEST_SEED) make test)"
	GTEST_SHUFFLE=1 GTEST_RANDOM_SEED=$(QN_TEST_SEED) ctest --test-dir $(DEBUG) --output-on-failure -j $(JOBS)

bench: release
	@for b in $(RELEASE)/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.05; done

# FUZZ_SECONDS per target (default 180), FUZZ_PARALLEL targets at once, FUZZ_TARGETS to pick some.
fuzz: deps
	@JOBS=$(JOBS) bash scripts/fuzz.sh

clean:
	rm -rf build
