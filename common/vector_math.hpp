// exp and log over arrays, for the models' transcendental functions. With
// SLEEF (libsleef-dev) and AVX-512 or AVX2, the 1-ulp vector functions
// (never more than 1 ulp from glibc); otherwise glibc's scalar std::exp and
// std::log. Every element goes through the same function, wherever it lies
// in the array.
#pragma once

#include <cstddef>

namespace frame {

void exp_array(const double* x, double* y, std::ptrdiff_t n);  // y = exp(x); y may be x
void log_array(const double* x, double* y, std::ptrdiff_t n);  // y = log(x); y may be x

// Which implementation the build uses, for tests and benchmarks.
const char* vector_math_name();

}  // namespace frame
