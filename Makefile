# make run   installs what is missing, builds and starts Kestrom
# make test  installs what is missing, builds and runs every test headless
# make bench builds and runs the benchmarks
# make package      builds the Debian package (hardened, stripped) and checks it with lintian
# make screenshots  takes the README's pictures from the real program under a virtual display
# make web   builds the game as one web page: build/web/kestrom.html
# make test SANITIZE=1  the same suite built with clang under AddressSanitizer and
#                       UndefinedBehaviorSanitizer (in build-asan), halting on the first report,
#                       plus a short run of the file-shift fuzzer
# make translations     refreshes translations/*.ts from the texts marked in the code
# make fuzz             fuzzes the file shift for FUZZ_SECONDS (default 60)
# make soak-page SEED=1 EVENTS=5000 ENGINE=chromium  a long random game in the page, its moves
#                       met in mid-glide, in Chromium (or ENGINE=firefox, webkit), compared after
#                       every event with what the game code shows for the same events; a failure
#                       names the first event where they part and writes the events before it
# make mutants          breaks game/ and cipher/ on purpose, one small fault at a time, and
#                       reports how many the tests catch (slow, on demand only;
#                       MUTANTS="name ..." runs just those)
SANITIZE     ?= 0
FUZZ_SECONDS ?= 60
JOBS         ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD     ?= build-asan
CONFIGURE := -DKESTROM_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
else
BUILD     ?= build
CONFIGURE :=
endif
PACKAGE_BUILD ?= $(BUILD)/package
WEB_BUILD     ?= build/web

.PHONY: all setup build run test soak-page bench package screenshots fuzz translations mutants web clean

all: build

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CONFIGURE) \
	  -DKESTROM_PAGE=$(abspath $(WEB_BUILD))/kestrom.html >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Kestrom needs a graphical display and none is set (DISPLAY or WAYLAND_DISPLAY): run make run from a desktop session, or give it a virtual one (apt-get install xvfb, then: xvfb-run -a make run)."; \
	  exit 1; \
	fi
	@$(BUILD)/bin/Kestrom

# The browser tests open the page; it is not built under the sanitizers, nor tested there.
TESTED := build
ifneq ($(SANITIZE),1)
TESTED += web
endif
test: $(TESTED)
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

SEED   ?= 1
EVENTS ?= 5000
ENGINE ?= chromium
soak-page: build web
	@/usr/bin/python3 tests/web/page_soak.py $(WEB_BUILD)/kestrom.html $(BUILD)/bin/web_page_replay \
	  --engine $(ENGINE) --seed $(SEED) --events $(EVENTS)

bench: build web
	@for b in $(BUILD)/bin/bench_*; do echo "== $$(basename $$b)"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done
	@echo "== bench_page"; /usr/bin/python3 bench/web/bench_page.py $(WEB_BUILD)/kestrom.html $(BUILD)/bin/web_listing_native

# The page, built with Debian's emscripten apart from the desktop build. Its JavaScript optimizer
# runs under node, which finds Debian's acorn module in /usr/share/nodejs only when the node on
# PATH is Debian's own; the path is given for any other node.
web: setup
	@export NODE_PATH=/usr/share/nodejs$${NODE_PATH:+:$$NODE_PATH}; \
	cmake -S web -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=MinSizeRel \
	  -DCMAKE_TOOLCHAIN_FILE=$$(em-config EMSCRIPTEN_ROOT)/cmake/Modules/Platform/Emscripten.cmake \
	  >/dev/null && \
	cmake --build $(WEB_BUILD) -j $(JOBS) && \
	echo "$(WEB_BUILD)/kestrom.html: $$(stat -c %s $(WEB_BUILD)/kestrom.html) bytes"

# Built apart from the developer build: Debian's hardening flags, no tests, nothing but the package.
package: setup
	@./scripts/setup.sh package
	@export DEB_BUILD_MAINT_OPTIONS=hardening=+all; \
	cmake -S . -B $(PACKAGE_BUILD) -DCMAKE_BUILD_TYPE=None -DKESTROM_TESTS=OFF \
	  -DCMAKE_CXX_FLAGS="$$(dpkg-buildflags --get CXXFLAGS) $$(dpkg-buildflags --get CPPFLAGS)" \
	  -DCMAKE_EXE_LINKER_FLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	  -DCMAKE_STRIP=$(CURDIR)/packaging/strip.sh >/dev/null
	@rm -f $(PACKAGE_BUILD)/kestrom_*.deb
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS) --target package
	@deb=$$(ls $(PACKAGE_BUILD)/kestrom_*.deb); \
	echo "== lintian $$deb"; lintian --display-info "$$deb" && \
	echo "$$deb: $$(stat -c %s "$$deb") bytes, lintian found no errors;" \
	  "overridden on purpose (packaging/lintian-overrides):" && \
	grep -v '^#' packaging/lintian-overrides

screenshots: build web
	@./scripts/setup.sh screenshots
	@./scripts/screenshots.sh $(BUILD)/bin docs/screenshots $(WEB_BUILD)/kestrom.html

# The fuzzer needs the sanitized clang build, whatever SANITIZE says. New inputs it finds go to
# $(FUZZ_BUILD)/fuzz-corpus; the seeds in the repository are only read.
FUZZ_BUILD ?= build-asan
fuzz:
	@$(MAKE) --no-print-directory build SANITIZE=1 BUILD=$(FUZZ_BUILD)
	@mkdir -p $(FUZZ_BUILD)/fuzz-corpus
	@$(FUZZ_BUILD)/bin/fuzz_shift -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -artifact_prefix=$(FUZZ_BUILD)/ $(FUZZ_BUILD)/fuzz-corpus tests/fuzz/corpus

translations: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) --target translations

mutants:
	@./scripts/setup.sh mutants
	@/usr/bin/python3 scripts/mutants.py --work $(BUILD)/mutants --jobs $(JOBS) $(MUTANTS)

clean:
	rm -rf $(BUILD)
