# Wattmark: the two commands that set up a fresh Debian machine and then build, run or test.
#   make run    install what is missing, Release build, start the program
#   make test   install what is missing, sanitizer build, the whole test suite headless
#   make bench  Release build of the benchmarks, and run them

JOBS    ?= $(shell nproc)
RELEASE := build/release
TESTING := build/asan
PREFIX  ?= /usr/local
ARGS    ?=

CMAKE_COMMON := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: all deps build run test bench translations format clean

all: build

deps:
	@scripts/install-deps

$(RELEASE)/build.ninja: | deps
	@cmake -S . -B $(RELEASE) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DWATTMARK_BUILD_TESTS=OFF -DWATTMARK_BUILD_BENCH=ON >/dev/null

build: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) --parallel $(JOBS) --target wattmark wattmark-cli

run: build
	$(RELEASE)/src/app/wattmark $(ARGS)

$(TESTING)/build.ninja: | deps
	@cmake -S . -B $(TESTING) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DWATTMARK_SANITIZE=ON -DWATTMARK_BUILD_TESTS=ON >/dev/null

test: deps $(TESTING)/build.ninja
	@cmake --build $(TESTING) --parallel $(JOBS)
	cd $(TESTING) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

bench: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) --parallel $(JOBS) --target bench

# Brings i18n/wattmark_de.ts in step with the texts in the sources (then translate the new ones).
translations: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) --target update_translations

format:
	@find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
