// exp and log over arrays, for the viewing model's transcendental
// functions. With SLEEF (libsleef-dev) and AVX-512 or AVX2, the 1-ulp
// vector functions (never more than 1 ulp from glibc); otherwise glibc's
// scalar std::exp and std::log. Every element goes through the same
// function, wherever it lies in the array.
#pragma once

#include <cstddef>

namespace demand {

void exp_array(const double* x, double* y, std::ptrdiff_t n);  // y = exp(x); y may be x
void log_array(const double* x, double* y, std::ptrdiff_t n);  // y = log(x); y may be x

// dst = src (n doubles) with stores that bypass the cache where the machine
// has them, for large outputs that are written once and not read back here;
// stream_fence() makes such stores visible before the loop's join.
void stream_copy(double* dst, const double* src, std::ptrdiff_t n);
void stream_fence();

// Which implementation the build uses, for tests and benchmarks.
const char* vector_math_name();

}  // namespace demand
