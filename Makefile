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
# WERROR=1 turns warnings into errors in every build (CI does). Off by
# default: a newer compiler's new warning must not stop `make run`. Passed at
# each configure, so a build directory follows the last value asked for.
WERROR         ?=
WERROR_ON      := $(if $(filter 1 ON on yes,$(WERROR)),ON,OFF)
CMAKE_WERROR   := -DQUILLANE_WERROR=$(WERROR_ON)
# What building and running the program need.
DEB_PACKAGES   := g++ cmake make pkg-config libncurses-dev ncurses-base libasound2-dev
# What makes the sound clips; the program runs without them.
SOUND_PACKAGES := espeak-ng sox
# What the tests and benchmarks add: GoogleTest, libvterm for the screen
# tests, readelf (binutils) for the check of the program's libraries, groff
# for the check of the manual page, zsh for the check of its completion.
TEST_PACKAGES  := libgtest-dev libvterm-dev binutils groff-base zsh
# The second compiler: the build must stay clean with both.
CLANG_PACKAGES := clang
# libFuzzer is in clang's runtime package; the unversioned name follows the
# release's default clang, as the package clang does.
FUZZ_PACKAGES  := clang libclang-rt-dev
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
FORMAT_FILES    = $(filter-out $(GENERATED_FILES),$(shell find src tests bench tools -name '*.cpp' -o -name '*.h' -o -name '*.c' | sort))
# At most this many of the files that need formatting are named.
FORMAT_NAMED    := 20
# Configuring says only what needs attention, and building names no file
# that compiles cleanly: a warning or an error is then all there is to read.
CMAKE_QUIET    := --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF
CMAKE_BUILD    := cmake --build
BUILD_QUIET    := -- --no-print-directory

.PHONY: all help deps deps-needed deps-sounds sounds deps-test deps-clang deps-generators deps-format build build-tests run test \
        test-clang test-sanitize check-generated format-check bench install uninstall deb clean deps-fuzz fuzz soak

all: build ## the same as build

# Every target with its line: the text after "##" on the target's own line.
help: ## this list
	@echo "make TARGET, where TARGET is one of:"
	@awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "  %-16s %s\n", $$1, $$2 }' $(firstword $(MAKEFILE_LIST))
	@echo "Variables: WERROR=1 (warnings as errors), JOBS, FUZZ_SECONDS, SOAK_KEYS, SOAK_SEED, PREFIX, DESTDIR"

# The package manager's output goes here, shown only when it fails.
PACKAGE_LOG    := $(BUILD_DIR)/packages.log

# Installs the packages in $(1) that are missing when root, quietly, saying
# in one line which and what for ($(2)); otherwise names them and fails, so
# nothing is half set up.
define install-missing
	@missing=""; \
	for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    $(call apt-install,$$missing,Installing$$missing ($(2))); \
	  else \
	    echo "Missing packages. Run as root:"; \
	    echo "  apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi
endef

# Shell words that install the packages $(1) after saying $(2), with the
# package manager's output in PACKAGE_LOG, its end shown if it fails.
apt-install = echo "$(2); log: $(PACKAGE_LOG)"; mkdir -p $(dir $(PACKAGE_LOG)); \
	{ (apt-get update -qq || true) && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $(1); } \
	  > $(PACKAGE_LOG) 2>&1 || { tail -n 20 $(PACKAGE_LOG); echo "Installing failed: the whole log is $(PACKAGE_LOG)"; exit 1; }

# What the goals on the command line need, read once before anything runs,
# so that every missing package is named in one line, with what it is for:
# installed together as root, or, for anyone else, the one apt-get line to
# run first (the spoken clips alone are not worth stopping `make run` for).
GOALS          := $(or $(MAKECMDGOALS),all)
PACKAGE_NEEDS  := build:all,build,deps,run,sounds,install,build-tests,test,test-clang,test-sanitize,fuzz,soak,bench,deb \
                  sounds:run,sounds,deb,deps-sounds tests:build-tests,test,test-clang,test-sanitize,soak,bench,deps-test \
                  clang:test-clang,deps-clang fuzz:fuzz,deps-fuzz generators:check-generated,deps-generators \
                  format:format-check,deps-format deb:deb
PACKAGES_FOR_build := $(DEB_PACKAGES)
PACKAGES_FOR_sounds := $(SOUND_PACKAGES)
PACKAGES_FOR_tests := $(TEST_PACKAGES)
PACKAGES_FOR_clang := $(CLANG_PACKAGES)
PACKAGES_FOR_fuzz := $(FUZZ_PACKAGES)
PACKAGES_FOR_generators := $(GENERATOR_PACKAGES)
PACKAGES_FOR_format := $(FORMAT_PACKAGES)
PACKAGES_FOR_deb := dpkg-dev debhelper lintian
WHY_build      := to build the program
WHY_sounds     := to make the spoken clips
WHY_tests      := for the tests
WHY_clang      := for the clang build
WHY_fuzz       := for the fuzzing
WHY_generators := for the generators
WHY_format     := for the layout check
WHY_deb        := to build the Debian package
# The groups the goals need; then the packages of each that are missing.
comma          := ,
NEEDED_GROUPS  := $(foreach need,$(PACKAGE_NEEDS),$(if $(filter $(subst $(comma), ,$(lastword $(subst :, ,$(need)))),$(GOALS)),$(firstword $(subst :, ,$(need)))))
missing-of      = $(shell for p in $(1); do dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || printf '%s ' $$p; done)
$(foreach group,$(NEEDED_GROUPS),$(eval MISSING_$(group) := $(call missing-of,$(PACKAGES_FOR_$(group)))))
MISSING        := $(sort $(foreach group,$(NEEDED_GROUPS),$(MISSING_$(group))))
MISSING_WHY    := $(foreach group,$(NEEDED_GROUPS),$(if $(MISSING_$(group)),$(strip $(MISSING_$(group))) ($(WHY_$(group)))))
IS_ROOT        := $(filter 0,$(shell id -u))
# Not root: the one line to run first, and nothing else (make's own words
# around it cannot be helped: it must stop with a failure).
ifeq ($(IS_ROOT),)
ifneq ($(filter-out $(if $(filter run,$(GOALS)),$(MISSING_sounds)),$(MISSING)),)
$(error Missing packages. As root, run first: apt-get install -y $(MISSING))
endif
endif

# As root: everything the goals need, in one install.
deps-needed:
	$(if $(and $(IS_ROOT),$(MISSING)),@$(call apt-install,$(MISSING),Installing $(MISSING_WHY)))

deps: deps-needed ## installs what building and running need (as root)
	$(call install-missing,$(DEB_PACKAGES),$(WHY_build))

deps-sounds: deps-needed ## installs espeak-ng and sox, for the clips
	$(call install-missing,$(SOUND_PACKAGES),$(WHY_sounds))

deps-test: deps-needed ## installs what the tests and benchmarks add
	$(call install-missing,$(TEST_PACKAGES),$(WHY_tests))

deps-clang: deps-needed ## installs clang
	$(call install-missing,$(CLANG_PACKAGES),$(WHY_clang))

deps-fuzz: deps-needed ## installs clang and its libFuzzer runtime
	$(call install-missing,$(FUZZ_PACKAGES),$(WHY_fuzz))

deps-generators: deps-needed ## installs what the generators in tools/ read
	$(call install-missing,$(GENERATOR_PACKAGES),$(WHY_generators))

deps-format: deps-needed ## installs clang-format
	$(call install-missing,$(FORMAT_PACKAGES),$(WHY_format))

$(BUILD_DIR)/Makefile:
	@echo "Configuring $(BUILD_DIR)"
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_WERROR) $(CMAKE_QUIET)

# Configures $(BUILD_DIR) again when it lacks an option asked for: the tests
# when $(1) is ON, or warnings as errors as WERROR says.
define configure-build
	@grep -q '^QUILLANE_WERROR:BOOL=$(WERROR_ON)$$' $(BUILD_DIR)/CMakeCache.txt \
	  $(if $(filter ON,$(1)),&& grep -q '^QUILLANE_TESTS:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt) || \
	  cmake -S . -B $(BUILD_DIR) $(if $(filter ON,$(1)),-DQUILLANE_TESTS=ON) $(CMAKE_WERROR) $(CMAKE_QUIET)
endef

# The program alone: the tests are not compiled, whether or not the build
# directory has them switched on.
build: deps $(BUILD_DIR)/Makefile ## the program alone, in build/
	$(call configure-build,OFF)
	@echo "Building $(BUILD_DIR)/quillane"
	@$(CMAKE_BUILD) $(BUILD_DIR) --target quillane -j $(JOBS) $(BUILD_QUIET)

# The spoken names and glossary clips, in $(BUILD_DIR)/sounds, made once.
sounds: build deps-sounds ## the spoken clips, in build/sounds
	@$(CMAKE_BUILD) $(BUILD_DIR) --target sounds -j $(JOBS) $(BUILD_QUIET)

# The program is built and started at once; the clips are made meanwhile in
# the background (names first, each clip put in place whole), logged in
# $(BUILD_DIR)/sounds.log. A clip not made yet is passed over.
# The clip build runs in a session of its own, so that it outlives the
# terminal (a closed window, a hang-up) and goes on after the program ends;
# the program that makes the clip texts is built first, in the foreground,
# so that a `make test` started meanwhile never builds it at the same time.
run: build ## builds and starts the program; the clips are made meanwhile
	$(if $(IS_ROOT),,$(if $(MISSING_sounds),@echo "No spoken clips: apt-get install -y $(strip $(MISSING_sounds)) as root makes them; the program runs silent"))
	@$(CMAKE_BUILD) $(BUILD_DIR) --target clip_texts -j $(JOBS) $(BUILD_QUIET)
	@sh tools/start_detached.sh $(BUILD_DIR)/sounds.log $(CMAKE_BUILD) $(BUILD_DIR) --target sounds -j $(JOBS) $(BUILD_QUIET)
	$(if $(filter /%,$(BUILD_DIR)),,./)$(BUILD_DIR)/quillane

# Everything: the program, the tests and the benchmarks. The build directory
# is switched to tests on once; `make run` keeps building only the program.
build-tests: deps deps-test $(BUILD_DIR)/Makefile ## the program, the tests and the benchmarks
	$(call configure-build,ON)
	@echo "Building $(BUILD_DIR): the program, the tests and the benchmarks"
	@$(CMAKE_BUILD) $(BUILD_DIR) -j $(JOBS) $(BUILD_QUIET)

test: build-tests ## builds everything and runs the whole suite
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite built with clang. A build directory keeps the compiler it
# was first configured with, so this one is never shared with g++.
test-clang: deps deps-test deps-clang ## the whole suite built with clang, in build-clang/
	CC=clang CXX=clang++ cmake -S . -B $(CLANG_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_TESTS=ON $(CMAKE_WERROR) $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(CLANG_DIR) -j $(JOBS) $(BUILD_QUIET)
	cd $(CLANG_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps deps-test ## the whole suite under ASan and UBSan, in build-sanitize/
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLANE_SANITIZE=ON -DQUILLANE_TESTS=ON $(CMAKE_WERROR) $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(SANITIZE_DIR) -j $(JOBS) $(BUILD_QUIET)
	cd $(SANITIZE_DIR) && QUILLANE_SANITIZED=1 ctest --output-on-failure -j $(JOBS)

# Every parser's fuzz target (tests/fuzz) for FUZZ_SECONDS each, under
# AddressSanitizer and UndefinedBehaviorSanitizer; fails on any finding.
fuzz: deps deps-fuzz ## every parser's fuzz target for FUZZ_SECONDS each, in build-fuzz/
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLANE_FUZZ=ON $(CMAKE_WERROR) $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(FUZZ_DIR) -j $(JOBS) $(BUILD_QUIET)
	tests/fuzz/run_fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS)

# Random keys over every screen of the sanitizer build (tests/soak).
soak: deps deps-test ## SOAK_KEYS random keys over every screen of the sanitizer build
	cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DQUILLANE_SANITIZE=ON -DQUILLANE_TESTS=ON $(CMAKE_WERROR) $(CMAKE_QUIET)
	$(CMAKE_BUILD) $(SANITIZE_DIR) --target quillane key_soak -j $(JOBS) $(BUILD_QUIET)
	QUILLANE_SANITIZED=1 ./$(SANITIZE_DIR)/tests/key_soak --keys $(SOAK_KEYS) $(if $(SOAK_SEED),--seed $(SOAK_SEED))

# Every generated source regenerated in memory and compared with the committed
# one, so neither a hand edit nor a generator change goes unnoticed. All checks
# run; any drift fails the target.
check-generated: deps-generators ## fails when a generated source differs from its generator's
	@mkdir -p $(GENERATED_DIR)
	g++ -std=c++17 -w tools/dump_elemental.cpp $$(pkg-config --cflags --libs libelemental) \
	  -o $(GENERATED_DIR)/dump_elemental
	./$(GENERATED_DIR)/dump_elemental > $(GENERATED_DIR)/elemental.tsv
	@status=0; \
	$(PYTHON) tools/make_licence_text.py --check || status=1; \
	$(PYTHON) tools/element_descriptions.py --check || status=1; \
	$(PYTHON) tools/generate_element_tables.py --check $(GENERATED_DIR)/elemental.tsv || status=1; \
	exit $$status

# Names the files that clang-format would change, and fails if there are
# any; changes nothing. clang-format goes on past a file that needs
# formatting, so one run checks them all.
format-check: deps-format ## fails when a C++ file strays from .clang-format
	@out=$$(clang-format --dry-run --Werror $(FORMAT_FILES) 2>&1); status=$$?; \
	stray=$$(printf '%s\n' "$$out" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u); \
	count=$$(printf '%s' "$$stray" | grep -c .); \
	echo "format-check: $(words $(FORMAT_FILES)) files checked, $$count to format"; \
	if [ "$$count" -gt 0 ]; then \
	  printf '%s\n' "$$stray" | head -n $(FORMAT_NAMED) | sed 's/^/  /'; \
	  [ "$$count" -le $(FORMAT_NAMED) ] || echo "  and $$((count - $(FORMAT_NAMED))) more"; \
	  echo "clang-format -i FILE formats one; git diff shows what changed"; \
	  exit 1; \
	fi; \
	if [ $$status -ne 0 ]; then printf '%s\n' "$$out" | head -n 20; exit 1; fi

# Start-up, keys and memory beside a bare C ncurses program, then the
# formula weigher, then the plot. Counts instructions too where valgrind is
# installed.
bench: deps deps-test $(BUILD_DIR)/Makefile ## start-up, keys and memory beside bare ncurses; the formula weigher; the plot
	$(call configure-build,ON)
	@$(CMAKE_BUILD) $(BUILD_DIR) --target quillane_bench formula_bench plot_bench -j $(JOBS) $(BUILD_QUIET)
	./$(BUILD_DIR)/bench/quillane_bench
	./$(BUILD_DIR)/bench/formula_bench
	./$(BUILD_DIR)/bench/plot_bench

# Where `make install` puts the program, its manual page, its documents and
# the sound clips the build generated; DESTDIR stages it for a package.
# tools/install.sh says what goes where; `make uninstall` removes exactly
# what it installed.
PREFIX         ?= /usr/local
DESTDIR        ?=

install: build ## the program, its manual page, completions and clips under PREFIX (DESTDIR stages)
	@$(CMAKE_BUILD) $(BUILD_DIR) --target completions -j $(JOBS) $(BUILD_QUIET)
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install.sh install $(BUILD_DIR)

# The Debian package, built by dpkg-buildpackage from debian/ and checked by
# lintian, in $(DEB_DIR); its build packages installed first (as root).
DEB_DIR        ?= $(BUILD_DIR)/deb

deb: deps-needed ## the Debian package, in build/deb, checked by lintian
	$(call install-missing,$(DEB_PACKAGES) $(SOUND_PACKAGES) $(PACKAGES_FOR_deb),$(WHY_deb))
	@sh tools/make_deb.sh $(DEB_DIR)

uninstall: ## removes exactly what install installed
	@PREFIX="$(PREFIX)" DESTDIR="$(DESTDIR)" sh tools/install.sh uninstall

clean: ## removes every build directory
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(CLANG_DIR) $(GENERATED_DIR) $(FUZZ_DIR)
