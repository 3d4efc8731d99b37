# make run   installs what is missing, builds and starts Kestrom
# make test  installs what is missing, builds and runs every test headless
# make bench builds and runs the benchmarks
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all setup build run test bench clean

all: build

setup:
	@./scripts/setup.sh

build: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Kestrom needs a graphical display and none is set (DISPLAY or WAYLAND_DISPLAY): run make run from a desktop session, or give it a virtual one (apt-get install xvfb, then: xvfb-run -a make run)."; \
	  exit 1; \
	fi
	@$(BUILD)/bin/Kestrom

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$(basename $$b)"; QT_QPA_PLATFORM=offscreen $$b || exit 1; done

clean:
	rm -rf $(BUILD)
