#!/usr/bin/env bash
# A module built for instruction sets this processor lacks (x86-64-v4,
# AVX-512) must fail with <module>:unsupportedCpu through both bindings and
# leave Octave running. Builds single_earnings alone in a build dir of its own.
# Arguments: source dir, build dir, octave-cli, cmake, C++ compiler.
set -euo pipefail
src=$1 dir=$2 octave=$3 cmake=$4 cxx=$5

if grep -qw avx512f /proc/cpuinfo; then
  echo "this processor has AVX-512: an x86-64-v4 build runs here, nothing to show (passed)"
  exit 0
fi

"$cmake" -S "$src" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
  -DMODULES_MARCH=x86-64-v4 -DMODULES_TESTS=OFF -DMODULES_BENCH=OFF >"$dir.log" 2>&1 ||
  { cat "$dir.log"; exit 1; }
"$cmake" --build "$dir" -j 4 --target single_earnings single_earnings_native >>"$dir.log" 2>&1 ||
  { cat "$dir.log"; exit 1; }

status=0
for binding in mex oct; do
  # A separate Octave per binding: a crash shows as its exit status.
  set +e
  out=$("$octave" --no-history --norc --quiet --eval "
    addpath('$dir/$binding');
    try
      single_earnings(1);
      disp('no error');
    catch err
      printf('%s\n%s\n', err.identifier, err.message);
    end
    disp('octave still running');" 2>&1)
  rc=$?
  set -e
  echo "[$binding] exit status $rc:"
  echo "$out"
  if [ $rc -ne 0 ] ||
     ! grep -qx 'single_earnings:unsupportedCpu' <<<"$out" ||
     ! grep -q 'lacks AVX512F' <<<"$out" ||
     ! grep -q 'MODULES_PORTABLE' <<<"$out" ||
     ! grep -qx 'octave still running' <<<"$out"; then
    echo "FAILED [$binding]: expected single_earnings:unsupportedCpu naming AVX512F and Octave alive"
    status=1
  fi
done
exit $status
