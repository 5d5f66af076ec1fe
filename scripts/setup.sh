#!/usr/bin/env bash
# Installs, on Debian 12, the packages that building, testing, the demo and
# the benchmarks use; does nothing when all of them are present. Where
# dpkg-query or apt-get is missing (another distribution), or there is no
# way to become root, it prints what is needed and leaves installing to you.
set -euo pipefail

# Each package and what uses it.
packages=(
  g++ make cmake ninja-build  # the build (make runs this script)
  octave octave-dev           # octave-cli (tests, demo) and mkoctfile, Octave's headers
  libeigen3-dev               # the compute routines
  libsleef-dev                # vectorised exp and log (without it: glibc's)
  libgtest-dev                # the unit tests
  libbenchmark-dev            # make bench
)

needed() {
  echo "the modules need (Debian 12 names): ${packages[*]}" >&2
  echo "  build: a C++17 compiler with OpenMP, CMake >= 3.25, Ninja, Octave's mkoctfile and headers, Eigen 3" >&2
  echo "  tests and demo: octave-cli, GoogleTest; make bench: Google Benchmark; optional: SLEEF" >&2
}

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "scripts/setup.sh: no dpkg-query or apt-get here, so nothing is checked or installed." >&2
  needed
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "scripts/setup.sh: need root or sudo to install: ${missing[*]}" >&2
    needed
    exit 1
  fi
  sudo="sudo"
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
