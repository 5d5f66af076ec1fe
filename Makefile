# make         configures and builds the modules (build/oct, build/mex); installs nothing
# make demo    installs what is missing, builds, runs examples/demo.m in Octave
# make test    installs what is missing, builds, runs every test (ctest); then
#              the same for the portable build ($(BUILD)/portable), which must
#              agree with the native one
# make bench   installs what is missing, builds with the benchmarks and runs them
BUILD ?= build
PORTABLE_BUILD ?= $(BUILD)/portable
JOBS ?= $(shell nproc)
OCTAVE = octave-cli --no-history --norc --quiet

.PHONY: all setup build test demo bench clean

all: build

setup:
	bash scripts/setup.sh

build:
	cmake -S . -B $(BUILD) -G Ninja -DMODULES_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS)

test: setup
	$(MAKE) build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(PORTABLE_BUILD) -G Ninja -DMODULES_BENCH=OFF -DMODULES_PORTABLE=ON \
	      -DMODULES_COMPARE_WITH=$(abspath $(BUILD))
	cmake --build $(PORTABLE_BUILD) -j $(JOBS)
	ctest --test-dir $(PORTABLE_BUILD) --output-on-failure -j $(JOBS)

demo: setup
	$(MAKE) build
	$(OCTAVE) --eval "addpath('$(abspath $(BUILD))/oct'); run('$(CURDIR)/examples/demo.m');"

bench: setup
	cmake -S . -B $(BUILD) -G Ninja -DMODULES_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	bash bench/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
