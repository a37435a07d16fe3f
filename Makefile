# `make run` plays the game and `make test` tests it. Every target installs the packages it needs where it
# may, and otherwise names them and stops, unless all that is missing is what the tests in a window need.

SHELL := bash
.SHELLFLAGS := -o pipefail -c

PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.hpp')
# The sections of packages.txt that configure installs. Set for a target, they hold for its prerequisites
# too, so that one call installs all that the target needs.
PACKAGES = build
test: PACKAGES = build test
check: PACKAGES = build test art check

.PHONY: run build test configure bench fuzz compare art format check clean

run: configure
	cmake --build $(BUILD) --target zorvel
	$(BUILD)/bin/zorvel

build: configure
	cmake --build $(BUILD) --target zorvel zorvel-replay zorvel-bench zorvel-search

test: configure
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error --parallel $(shell nproc)

configure:
	tools/install-packages $(PACKAGES)
	cmake --preset $(PRESET)

bench: build
	$(BUILD)/bin/zorvel-bench

FUZZ_SECONDS ?= 180
fuzz:
	tools/install-packages build fuzz
	cmake --preset fuzz
	cmake --build build/fuzz --target fuzzers
	set -e; for reader in input json map score settings slot; do \
	  mkdir -p build/fuzz/corpus/$$reader; \
	  build/fuzz/bin/fuzz-$$reader -max_total_time=$(FUZZ_SECONDS) -timeout=10 -dict=build/fuzz/fuzz.dict \
	    -artifact_prefix=build/fuzz/ build/fuzz/corpus/$$reader tests/fuzz/seeds/$$reader; \
	done

# The recorded runs must give the same frames, bit for bit, with and without the optimiser.
compare:
	tools/install-packages build
	set -e; for preset in debug release; do \
	  cmake --preset $$preset; \
	  cmake --build build/$$preset --target zorvel-replay; \
	  for n in 1 2 3 4 5 6 7 8; do \
	    build/$$preset/bin/zorvel-replay --room R_NIVEL_0$$n --input tests/runs/level_0$$n.txt --frames 2700; \
	  done | cksum > build/$$preset/runs.cksum; \
	done
	cmp build/debug/runs.cksum build/release/runs.cksum

art:
	tools/install-packages art
	python3 tools/art/make_art.py

format:
	tools/install-packages check
	@clang-format -i $(SOURCES)

# All that can be found by reading: the format, stale pictures, and clang-tidy's findings.
check: configure
	@clang-format --dry-run --Werror $(SOURCES)
	python3 tools/art/make_art.py --check
	@# clang-tidy counts on stderr the warnings it does not show; only the findings are kept.
	find src tools -name '*.cpp' | xargs -P $(shell nproc) -n 1 clang-tidy --quiet -p $(BUILD) 2>&1 | \
	  { grep -vxE '[0-9]+ warnings? generated\.' || true; }

clean:
	rm -rf build
