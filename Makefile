# `make run` plays the game and `make test` tests it. Every target installs the packages it needs.

PRESET ?= release
BUILD := build/$(PRESET)
SOURCES = $(shell find src tests tools -name '*.cpp' -o -name '*.hpp')

.PHONY: run build test configure bench art format check clean

run: configure
	cmake --build $(BUILD) --target zorvel
	$(BUILD)/bin/zorvel

build: configure
	cmake --build $(BUILD) --target zorvel zorvel-replay zorvel-bench zorvel-search

test: configure
	tools/install-packages test
	cmake --build $(BUILD)
	ctest --test-dir $(BUILD) --output-on-failure --no-tests=error --parallel $(shell nproc)

configure:
	tools/install-packages build
	cmake --preset $(PRESET)

bench: build
	$(BUILD)/bin/zorvel-bench

art:
	tools/install-packages test
	python3 tools/art/make_art.py

format:
	tools/install-packages check
	@clang-format -i $(SOURCES)

# All that can be found by reading: the format, stale pictures, and clang-tidy's findings.
check: configure
	tools/install-packages test check
	@clang-format --dry-run --Werror $(SOURCES)
	python3 tools/art/make_art.py --check
	find src tools -name '*.cpp' | xargs -P $(shell nproc) -n 1 clang-tidy --quiet -p $(BUILD)

clean:
	rm -rf build
