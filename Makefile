# make demo   installs what is missing, builds, runs examples/demo.m in Octave
# make test   installs what is missing, builds, runs every test (ctest)
# make bench  builds with the benchmarks and runs them (by hand, not in CI)
BUILD ?= build
JOBS ?= $(shell nproc)
OCTAVE = octave-cli --no-history --norc --quiet

.PHONY: all setup build test demo bench clean

all: build

setup:
	bash scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja -DMODULES_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

demo: build
	$(OCTAVE) --eval "addpath('$(abspath $(BUILD))/oct'); run('$(CURDIR)/examples/demo.m');"

bench: build
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
