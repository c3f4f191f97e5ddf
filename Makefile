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
# Another build of the program that `make bench` weighs formulas with too,
# in the same run (BASELINE=../main/build/quillane), for the ratio of the two.
BASELINE       ?=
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
# that compiles cleanly nor any target built: a warning or an error is then
# all there is to read.
CMAKE_QUIET    := --log-level=WARNING -DCMAKE_RULE_MESSAGES=OFF -DCMAKE_TARGET_MESSAGES=OFF
# Runs the cmake command $(1) and shows what it says but its "-- " lines of
# progress (configuring done, generating done, where the files went), which
# it writes whatever the log level; all of it when it fails.
cmake-quiet    = out=$$($(1) 2>&1) && { printf '%s\n' "$$out" | grep -v '^-- ' || true; } || { printf '%s\n' "$$out"; exit 1; }
CMAKE_BUILD    := cmake --build
BUILD_QUIET    := -- --no-print-directory

.PHONY: all help deps deps-needed deps-sounds sounds deps-test deps-clang deps-generators deps-format build build-tests run test \
        test-clang test-sanitize check-generated format-check bench install uninstall deb clean deps-fuzz fuzz soak sounds-advice

all: build ## the same as build

# Every target with its line: the text after "##" on the target's own line.
help: ## this list
	@echo "make TARGET, where TARGET is one of:"
	@awk -F ':.*## ' '/^[a-z-]+:.*## / { printf "  %-16s %s\n", $$1, $$2 }' $(firstword $(MAKEFILE_LIST))
	@echo "Variables: WERROR=1 (warnings as errors), JOBS, FUZZ_SECONDS, SOAK_KEYS, SOAK_SEED, BASELINE, PREFIX, DESTDIR"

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
	    echo "Missing packages. As root, run this line first:"; \
	    echo "apt-get install -y$$missing"; \
	    exit 1; \
	  fi; \
	fi
endef

# Shell words that install the packages $(1) after saying $(2), with the
# package manager's output in PACKAGE_LOG, its end shown if it fails.
apt-install = echo "$(2), which takes up to a minute; log: $(PACKAGE_LOG)"; mkdir -p $(dir $(PACKAGE_LOG)); \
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
MISSING_WHY    := $(strip $(foreach group,$(NEEDED_GROUPS),$(if $(MISSING_$(group)),$(strip $(MISSING_$(group))) ($(WHY_$(group))))))
IS_ROOT        := $(filter 0,$(shell id -u))
# Not root: the one line to run first, on a line of its own with nothing
# after the last name, so that what a person copies is exactly the command;
# then make stops (its own words on that last line cannot be helped: it must
# stop with a failure, and in its frame a name would end in a period).
ifeq ($(IS_ROOT),)
ifneq ($(filter-out $(if $(filter run,$(GOALS)),$(MISSING_sounds)),$(MISSING)),)
$(shell printf 'Missing packages. As root, run this line first:\n%s\n' 'apt-get install -y $(MISSING)' >&2)
$(error Stopped for the packages above)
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

# One make at a time configures and compiles in $(BUILD_DIR): a second one
# (a second `make run`, two `make sounds` at once) waits for the first, then
# finds its work done, instead of writing the same files beside it. The
# clips are made outside this lock, under their own (tools/make_clips.sh),
# so that nothing waits for them.
BUILD_LOCK     = flock $(BUILD_DIR)/build.lock
# The shell words $(1), run holding that lock.
locked         = mkdir -p $(BUILD_DIR) && { flock 9 && $(1); } 9> $(BUILD_DIR)/build.lock

$(BUILD_DIR)/Makefile:
	@$(call locked,{ [ -f $(BUILD_DIR)/Makefile ] || { echo "Configuring $(BUILD_DIR)$(comma) which takes some seconds"; \
	  $(call cmake-quiet,cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_WERROR) $(CMAKE_QUIET)); }; })

# Configures $(BUILD_DIR) again when it lacks an option asked for: the tests
# when $(1) is ON, or warnings as errors as WERROR says.
define configure-build
	@$(call locked,{ grep -q '^QUILLANE_WERROR:BOOL=$(WERROR_ON)$$' $(BUILD_DIR)/CMakeCache.txt \
	  $(if $(filter ON,$(1)),&& grep -q '^QUILLANE_TESTS:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt) || \
	  { $(call cmake-quiet,cmake -S . -B $(BUILD_DIR) $(if $(filter ON,$(1)),-DQUILLANE_TESTS=ON) $(CMAKE_WERROR) $(CMAKE_QUIET)); }; })
endef

# The program alone: the tests are not compiled, whether or not the build
# directory has them switched on.
build: deps $(BUILD_DIR)/Makefile ## the program alone, in build/
	$(call configure-build,OFF)
	@echo "Building $(BUILD_DIR)/quillane: the first time about 15 s on two processors, a minute on a busy machine"
	@$(BUILD_LOCK) $(CMAKE_BUILD) $(BUILD_DIR) --target quillane -j $(JOBS) $(BUILD_QUIET)

# The spoken names and glossary clips, in $(BUILD_DIR)/sounds: those missing
# or spoilt are made, one clip build at a time (tools/make_clips.sh).
sounds: build deps-sounds ## the spoken clips, in build/sounds
	@$(BUILD_LOCK) $(CMAKE_BUILD) $(BUILD_DIR) --target clip_texts -j $(JOBS) $(BUILD_QUIET)
	@sh tools/make_clips.sh $(BUILD_DIR)/clip_texts $(BUILD_DIR)/sounds

# Not root, with the clips' packages missing: the line that installs them,
# on a line of its own to paste.
sounds-advice:
	$(if $(IS_ROOT),,$(if $(MISSING_sounds),@printf '%s\n' "No spoken clips: the program runs silent. As root$(comma) this line makes them:" \
	  "apt-get install -y $(strip $(MISSING_sounds))"))

# The program is built and started at once; the clips are made meanwhile in
# the background (names first, each clip put in place whole), logged in
# $(BUILD_DIR)/sounds.log. A clip not made yet is passed over.
# The clip build runs in a session of its own, so that it outlives the
# terminal (a closed window, a hang-up) and goes on after the program ends;
# the program that makes the clip texts is built first, in the foreground,
# and the clip build in the background compiles nothing, so that a `make
# test` started meanwhile never builds anything at the same time.
run: build sounds-advice ## builds and starts the program; the clips are made meanwhile
	@$(BUILD_LOCK) $(CMAKE_BUILD) $(BUILD_DIR) --target clip_texts -j $(JOBS) $(BUILD_QUIET)
	@sh tools/start_detached.sh $(BUILD_DIR)/sounds.log sh tools/make_clips.sh $(BUILD_DIR)/clip_texts $(BUILD_DIR)/sounds
	@$(if $(filter /%,$(BUILD_DIR)),,./)$(BUILD_DIR)/quillane

# Everything: the program, the tests and the benchmarks. The build directory
# is switched to tests on once; `make run` keeps building only the program.
build-tests: deps deps-test $(BUILD_DIR)/Makefile ## the program, the tests and the benchmarks
	$(call configure-build,ON)
	@echo "Building $(BUILD_DIR): the program, the tests and the benchmarks; the first time some minutes on two processors"
	@$(BUILD_LOCK) $(CMAKE_BUILD) $(BUILD_DIR) -j $(JOBS) $(BUILD_QUIET)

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
# formula weigher, the balancer and the plot. Counts instructions too where
# valgrind is installed.
bench: deps deps-test $(BUILD_DIR)/Makefile ## start-up, keys and memory beside bare ncurses; the formula weigher; the balancer; the plot
	$(call configure-build,ON)
	@$(BUILD_LOCK) $(CMAKE_BUILD) $(BUILD_DIR) --target quillane_bench formula_bench balance_bench plot_bench -j $(JOBS) $(BUILD_QUIET)
	./$(BUILD_DIR)/bench/quillane_bench
	QUILLANE_BENCH_BASELINE=$(BASELINE) ./$(BUILD_DIR)/bench/formula_bench
	./$(BUILD_DIR)/bench/balance_bench
	./$(BUILD_DIR)/bench/plot_bench

# Where `make install` puts the program, its manual page, its documents and
# the sound clips the build generated; DESTDIR stages it for a package.
# tools/install.sh says what goes where; `make uninstall` removes exactly
# what it installed.
PREFIX         ?= /usr/local
DESTDIR        ?=

install: build ## the program, its manual page, completions and clips under PREFIX (DESTDIR stages)
	@$(BUILD_LOCK) $(CMAKE_BUILD) $(BUILD_DIR) --target completions -j $(JOBS) $(BUILD_QUIET)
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
