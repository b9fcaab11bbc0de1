# Wattmark: the two commands that set up a fresh Debian machine and then build, run or test.
#   make run    install what is missing, Release build, start the program
#   make test   install what is missing, sanitizer build, the whole test suite headless, then the
#               threaded estimates under ThreadSanitizer and the fuzz targets
#   make bench  Release build of the benchmarks, and run them
#   make install  Release build, installed under PREFIX (default /usr/local; DESTDIR stages it)
#   make package  Release build, then the Debian package build/release/wattmark_VERSION_ARCH.deb
#   make windows  the Windows installer and zip, cross-built (Qt for Windows built once into a cache)
#   make windows-test  the test suite cross-built for Windows and run under Wine

JOBS    ?= $(shell nproc)
RELEASE := build/release
TESTING := build/asan
THREADS := build/tsan
FUZZING := build/fuzz
FUZZ_SECONDS ?= 600
PREFIX  ?= /usr/local
ARGS    ?=

CMAKE_COMMON := -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON

.PHONY: all deps build run install package test thread-test fuzz fuzz-build bench translations format format-check clean windows-qt windows windows-test

all: build

deps:
	@scripts/install-deps

$(RELEASE)/build.ninja: | deps
	@cmake -S . -B $(RELEASE) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Release -DWATTMARK_BUILD_TESTS=OFF -DWATTMARK_BUILD_BENCH=ON >/dev/null

build: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) --parallel $(JOBS) --target wattmark wattmark-cli wattmark_icons

run: build
	$(RELEASE)/src/app/wattmark $(ARGS)

# The programs in PREFIX/bin, the menu entry, icons, file type and AppStream metadata under
# PREFIX/share. Installed straight into its prefix, the desktop's MIME and menu caches there are
# brought up to date, so a double click on a project file opens the program.
install: build
	cmake --install $(RELEASE) --prefix $(PREFIX) --strip
	@if [ -z "$(DESTDIR)" ]; then \
		if command -v update-mime-database >/dev/null; then update-mime-database $(PREFIX)/share/mime; fi; \
		if command -v update-desktop-database >/dev/null; then update-desktop-database -q $(PREFIX)/share/applications; fi; \
	fi

# The Debian package, made by CPack from the Release build (settings in packaging/CMakeLists.txt).
package: build
	cd $(RELEASE) && cpack --config CPackConfig.cmake

$(TESTING)/build.ninja: | deps
	@cmake -S . -B $(TESTING) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DWATTMARK_SANITIZE=ON -DWATTMARK_BUILD_TESTS=ON >/dev/null

test: deps format-check $(TESTING)/build.ninja fuzz-build
	@cmake --build $(TESTING) --parallel $(JOBS)
	cd $(TESTING) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)
	@$(MAKE) --no-print-directory thread-test
	@$(MAKE) --no-print-directory fuzz FUZZ_SECONDS=30

# The estimates that share their files among threads (the site overview, wattmark-cli estimate),
# built with ThreadSanitizer and run: a data race fails it. ASan and TSan do not go together, so
# this is a build of its own, of the core, the tool's estimate command and those tests alone.
$(THREADS)/build.ninja: | deps
	@cmake -S . -B $(THREADS) $(CMAKE_COMMON) -DCMAKE_BUILD_TYPE=Debug -DWATTMARK_SANITIZE_THREAD=ON \
		-DWATTMARK_BUILD_TESTS=ON -DWATTMARK_BUILD_BENCH=OFF >/dev/null

thread-test: deps $(THREADS)/build.ninja
	@cmake --build $(THREADS) --parallel $(JOBS) --target thread_tests
	cd $(THREADS) && ctest --output-on-failure --parallel $(JOBS)

# The libFuzzer targets (clang, ASan, UBSan), each run for FUZZ_SECONDS: the project file reader
# on bytes in memory (seeds: tests/fixtures) and on a file read in chunks (seeds: tests/fixtures and
# fuzz/seeds/project_chunks, fixtures with a chunk boundary at a chosen place), and the settings
# file through the program's start (seeds: fuzz/seeds/settings). `make fuzz FUZZ_SECONDS=3600`
# runs each for an hour; what they find is kept in build/fuzz/corpus/TARGET, a failing input as
# build/fuzz/TARGET-crash-* (or -leak-, -timeout-, -oom-). The settings reader runs mostly in QtCore,
# built without frame pointers: ASan's quick unwinding of every allocation there records garbage
# stacks, and its store of them grows without end, so allocations keep no stack in that run (run a
# crash input again without the option for the full report).
FUZZ_TARGETS := fuzz_project_reader fuzz_project_chunks fuzz_settings_reader
FUZZ_OPTIONS  = -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -timeout=10 -print_final_stats=1

$(FUZZING)/build.ninja: | deps
	@cmake -S . -B $(FUZZING) $(CMAKE_COMMON) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DWATTMARK_BUILD_FUZZ=ON -DWATTMARK_BUILD_TESTS=OFF -DWATTMARK_BUILD_BENCH=OFF >/dev/null

fuzz-build: deps $(FUZZING)/build.ninja
	@cmake --build $(FUZZING) --parallel $(JOBS) --target $(FUZZ_TARGETS)

fuzz: fuzz-build
	@mkdir -p $(addprefix $(FUZZING)/corpus/,$(FUZZ_TARGETS))
	$(FUZZING)/fuzz/fuzz_project_reader $(FUZZ_OPTIONS) -max_len=65536 \
		-artifact_prefix=$(FUZZING)/fuzz_project_reader- $(FUZZING)/corpus/fuzz_project_reader tests/fixtures
	$(FUZZING)/fuzz/fuzz_project_chunks $(FUZZ_OPTIONS) -max_len=70000 \
		-artifact_prefix=$(FUZZING)/fuzz_project_chunks- $(FUZZING)/corpus/fuzz_project_chunks \
		fuzz/seeds/project_chunks tests/fixtures
	ASAN_OPTIONS=malloc_context_size=0 $(FUZZING)/fuzz/fuzz_settings_reader $(FUZZ_OPTIONS) -max_len=16384 \
		-artifact_prefix=$(FUZZING)/fuzz_settings_reader- $(FUZZING)/corpus/fuzz_settings_reader fuzz/seeds/settings

bench: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) --parallel $(JOBS) --target bench

# Brings i18n/wattmark_de.ts in step with the texts in the sources (then translate the new ones).
translations: deps $(RELEASE)/build.ninja
	@cmake --build $(RELEASE) --target update_translations

# Qt 6.4.2 and giflib for Windows, cross-built with mingw-w64 once per machine into
# WATTMARK_QT_WINDOWS (default ~/.cache/wattmark/qt-6.4.2-mingw); nothing to do when it is there.
windows-qt:
	@scripts/windows/install-deps
	@JOBS=$(JOBS) scripts/windows/build-qt

# The Windows program, cross-built: build/windows/Wattmark-<version>-setup.exe (NSIS) and
# Wattmark-<version>-windows-x64.zip. Builds Qt for Windows first when its cache lacks it.
windows:
	@JOBS=$(JOBS) scripts/windows/build

# The test suite cross-built for Windows (build/windows-tests) and run under Wine on Xvfb, with the
# Windows command line checked against the Linux one and the installer installed and removed.
windows-test:
	@JOBS=$(JOBS) scripts/windows/test

FORMATTED := src tests bench fuzz tools

format:
	@find $(FORMATTED) -name '*.cpp' -o -name '*.h' | xargs clang-format -i

# One style: a file that clang-format would change fails the test run (`make format` mends it).
format-check: deps
	@find $(FORMATTED) -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build
