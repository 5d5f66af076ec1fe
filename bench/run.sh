#!/usr/bin/env bash
# Runs the compute-routine benchmarks (wall clock) and then the side-by-side
# Octave timing of every module against its vectorised Octave reference.
set -euo pipefail
build=$(realpath "${1:-build}")
cd "$(dirname "$0")/.."
"$build/bench/bench_modules" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
octave-cli --no-history --norc --quiet --eval \
  "addpath('$build/mex'); addpath('tests/host/lib'); addpath('tests/host/ref'); addpath('bench'); side_by_side();"
