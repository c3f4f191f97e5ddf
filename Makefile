# Set-up, build, run and test in one place. `make run` and `make test` install
# what is missing on a fresh Debian machine first (as root), then build:
# `make run` only the program, `make test` the tests as well.

BUILD_DIR      ?= build
SANITIZE_DIR   ?= build-sanitize
CLANG_DIR      ?= build-clang
GENERATED_DIR  ?= build-generated
FUZZ_DIR       ?= build-fuzz
# Seconds each fuzz target runs in `make fuzz`.
FUZZ_SECONDS   ?= 60
# Random keys of `make soak`; a seed replays a run.
SOAK_KEYS      ?= 20000
SOAK_SEED      ?=
JOBS           ?= $(shell nproc 2>/dev/null || echo 2)
# What building and running the program need.
DEB_PACKAGES   := g++ cmake make pkg-config libncurses-dev ncurses-base libasound2-dev
# What makes the sound clips; the program runs without them.
SOUND_PACKAGES := espeak-ng sox
# What the tests and benchmarks add: GoogleTest, libvterm for the screen
# tests, readelf (binutils) for the check of the program's libraries, groff
# for the check of the manual page.
TEST_PACKAGES  := libgtest-dev libvterm-dev binutils groff-base
# The second compiler: the build must stay clean with both.
CLANG_PACKAGES := clang
# libFuzzer is in clang's runtime package.
FUZZ_PACKAGES  := clang libclang-rt-14-dev
# What the generators in tools/ read; the program never needs them.
GENERATOR_PACKAGES := python3 g++ pkg-config python3-periodictable python3-pymatgen \
                      python3-openbabel bodr libelemental-dev
# Debian's interpreter: the generators import Debian's python3-* packages.
PYTHON         ?= /usr/bin/python3
# The layout that .clang-format describes, checked over every C++ file.
FORMAT_PACKAGES := clang-format
# Generated sources keep their generators' layout: check-generated checks them.
GENERATED_FILES := src/help/licence_text.cpp src/elements/element_descriptions.cpp \
                   $(addprefix src/elements/element_,$(addsuffix .h,configurations electronegativities \
                     ionic_radii isotopes oxidation_states properties))
FORMAT_FILES    = $(filter-out $(GENERATED_FILES),$(shell find src tests bench -name '*.cpp' -o -name '*.h' -o -name '*.c' | sort))
# Configuring says only what needs attention, and building names no file
# that compiles cleanly: a warning or an error is then all there is to read.
CMAKE_QUIET    := --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF
CMAKE_BUILD    := cmake --build
BUILD_QUIET    := -- --no-print-directory

.PHONY: all deps deps-sounds sounds deps-test deps-clang deps-generators deps-format build build-tests run test \
        test-clang test-sanitize check-generated format-check bench install uninstall clean deps-fuzz fuzz soak

all: build

# Installs the packages in $(1) that are missing when root; otherwise names
# them and fails, so nothing is half set up.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    echo "Installing:$$missing"; \
	    (apt-get update -qq || true) && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi
endef

deps:
	$(call install-missing,$(DEB_PACKAGES))

deps-sounds:
	$(call install-missing,$(SOUND_PACKAGES))

deps-test:
	$(call install-missing,$(TEST_PACKAGES))

deps-clang:
	$(call install-missing,$(CLANG_PACKAGES))

deps-fuzz:
	$(call install-missing,$(FUZZ_PACKAGES))

deps-generators:
	$(call install-missing,$(GENERATOR_PACKAGES))

deps-format:
	$(call install-missing,$(FORMAT_PACKAGES))

$(BUILD_DIR)/Makefile:
	@echo "Configuring $(BUILD_DIR)"
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_QUIET)

# The program alone: the tests are not compiled, whether or not the build
# directory has them switched on.
build: deps $(BUILD_DIR)/Makefile
	@echo "Building $(BUILD_DIR)/quillane"
	@$(CMAKE_BUILD) $(BUILD_DIR) --target quillane -j $(JOBS) $(BUILD_QUIET)

# The spoken names and glossary clips, in $(BUILD_DIR)/sounds, made once.
sounds: build deps-sounds
	@$(CMAKE_BUILD) $(BUILD_DIR) --target sounds -j $(JOBS) $(BUILD_QUIET)

# The program is built and started at once; the clips are made meanwhile in
# the background (names first, each clip put in place whole), logged in
# $(BUILD_DIR)/sounds.log. A clip not made yet is passed over.
run: build
	@$(MAKE) --no-print-directory deps-sounds || echo "No sound clips: the program runs silent"
	@($(CMAKE_BUILD) $(BUILD_DIR) --target sounds -j $(JOBS) >$(BUILD_DIR)/sounds.log 2>&1 &)
	./$(BUILD_DIR)/quillane

# Everything: the program, the tests and the benchmarks. The build directory
# is switched to tests on once; `make run` keeps building only the program.
build-tests: deps deps-test $(BUILD_DIR)/Makefile
	@grep -q '^QUILLANE_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) -DQUILLANE_TESTS=ON $(CMAKE_QUIET)
	@echo "Building $(BUILD_DIR): the program, the tests and the benchmarks"
	@$(CMAKE_BUILD) $(BUILD_DIR) -j $(JOBS) $(BUILD_QUIET)

test: build-tests
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite built with clang. A build directory keeps the compiler it
# was first configured with, so this one is never shared with g++.
test-clang: deps deps-test deps-clang
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_TESTS=ON $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(CLANG_DIR) -j $(JOBS) $(BUILD_QUIET)
	cd $(CLANG_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps deps-test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLANE_SANITIZE=ON -DQUILLANE_TESTS=ON $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(SANITIZE_DIR) -j $(JOBS) $(BUILD_QUIET)
	cd $(SANITIZE_DIR) && QUILLANE_SANITIZED=1 ctest --output-on-failure -j $(JOBS)

# Every parser's fuzz target (tests/fuzz) for FUZZ_SECONDS each, under
# AddressSanitizer and UndefinedBehaviorSanitizer; fails on any finding.
fuzz: deps deps-fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_FUZZ=ON $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(FUZZ_DIR) -j $(JOBS) $(BUILD_QUIET)
	tests/fuzz/run_fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Random keys over every screen of the sanitizer build (tests/soak).
soak: deps deps-test
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLANE_SANITIZE=ON -DQUILLANE_TESTS=ON $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(SANITIZE_DIR) --target quillane key_soak -j $(JOBS) $(BUILD_QUIET)
	QUILLANE_SANITIZED=1 ./$(SANITIZE_DIR)/tests/key_soak --keys $(SOAK_KEYS) $(if $(SOAK_SEED),--seed $(SOAK_SEED))

# Every generated source regenerated in memory and compared with the committed
# one, so neither a hand edit nor a generator change goes unnoticed. All checks
# run; any drift fails the target.
check-generated: deps-generators
	@mkdir -p $(GENERATED_DIR)
	g++ -std=c++17 -w tools/dump_elemental.cpp $$(pkg-config --cflags --libs libelemental) \
	  -o $(GENERATED_DIR)/dump_elemental
	./$(GENERATED_DIR)/dump_elemental > $(GENERATED_DIR)/elemental.tsv
	@status=0; \
	$(PYTHON) tools/make_licence_text.py --check || status=1; \
	$(PYTHON) tools/element_descriptions.py --check || status=1; \
	$(PYTHON) tools/generate_element_tables.py --check $(GENERATED_DIR)/elemental.tsv || status=1; \
	exit $$status

# Reports the files that clang-format would change; changes nothing.
format-check: deps-format
	clang-format --dry-run --Werror $(FORMAT_FILES)

# Start-up, keys and memory beside a bare C ncurses program, then the
# formula weigher. Counts instructions too where valgrind is installed.
bench: deps deps-test $(BUILD_DIR)/Makefile
	@grep -q '^QUILLANE_TESTS:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) -DQUILLANE_TESTS=ON $(CMAKE_QUIET)
	@$(CMAKE_BUILD) $(BUILD_DIR) --target quillane_bench formula_bench -j $(JOBS) $(BUILD_QUIET)
	./$(BUILD_DIR)/bench/quillane_bench
	./$(BUILD_DIR)/bench/formula_bench

# Where `make install` puts the program, its manual page, its documents and
# the sound clips the build generated; DESTDIR stages it for a package.
# tools/install.sh says what goes where; `make uninstall` removes exactly
# what it installed.
PREFIX         ?= /usr/local
DESTDIR        ?=

install: build
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install.sh install $(BUILD_DIR)

uninstall:
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install.sh uninstall

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(CLANG_DIR) $(GENERATED_DIR) $(FUZZ_DIR)
