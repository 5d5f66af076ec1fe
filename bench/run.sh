#!/usr/bin/env bash
# Runs the compute-routine benchmarks (wall clock) and then the side-by-side
# Octave timing of every module, through build/oct and through build/mex,
# against its vectorised Octave reference. The side-by-side script puts each
# binding's folder on the path in turn.
set -euo pipefail
build=$(realpath "${1:-build}")
cd "$(dirname "$0")/.."
"$build/bench/bench_modules" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
octave-cli --no-history --norc --quiet --eval \
  "addpath('tests/host/lib'); addpath('tests/host/ref'); addpath('bench'); side_by_side('$build');"
