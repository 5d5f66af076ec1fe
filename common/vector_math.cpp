/*
 * Applies exp or log to an array, in blocks of eight or four doubles when SLEEF and the
 * instruction set allow it, otherwise one by one through the standard library. The choice is fixed
 * at build time. In the vector build, one set of width, load, store and math wrappers is compiled,
 * and apply drives it for both public functions.
 */
#include "common/vector_math.hpp"

#include <cmath>

#if defined(MODULES_HAVE_SLEEF) && (defined(__AVX512F__) || defined(__AVX2__))
#include <immintrin.h>
#include <sleef.h>
#define FRAME_VECTOR_MATH 1
#endif

namespace frame {

#ifdef FRAME_VECTOR_MATH

namespace {

#if defined(__AVX512F__)
constexpr std::ptrdiff_t kWidth = 8;
using Vector = __m512d;
// Unaligned loads and stores let callers pass an array starting at any double.
inline Vector load(const double* p) { return _mm512_loadu_pd(p); }
inline void store(double* p, Vector v) { _mm512_storeu_pd(p, v); }
inline Vector vexp(Vector v) { return Sleef_expd8_u10avx512f(v); }
inline Vector vlog(Vector v) { return Sleef_logd8_u10avx512f(v); }
constexpr const char* kName = "SLEEF u10 AVX-512";
#else
constexpr std::ptrdiff_t kWidth = 4;
using Vector = __m256d;
inline Vector load(const double* p) { return _mm256_loadu_pd(p); }
inline void store(double* p, Vector v) { _mm256_storeu_pd(p, v); }
inline Vector vexp(Vector v) { return Sleef_expd4_u10avx2(v); }
inline Vector vlog(Vector v) { return Sleef_logd4_u10avx2(v); }
constexpr const char* kName = "SLEEF u10 AVX2";
#endif

// f over whole vectors, then the tail through the same vector function
// on a padded copy.
template <class F>
inline void apply(F f, const double* x, double* y, std::ptrdiff_t n) {
  std::ptrdiff_t q = 0;
  // Each block is loaded before its result is stored, which lets y be x. With width 8 and n = 11,
  // one block runs and q stops at 8.
  for (; q + kWidth <= n; q += kWidth) store(y + q, f(load(x + q)));
  if (q < n) {
    double tail[kWidth];
    // Copying avoids reading past x + n, and the filler 1.0 is a valid argument for both exp and
    // log.
    for (std::ptrdiff_t e = 0; e < kWidth; ++e) tail[e] = q + e < n ? x[q + e] : 1.0;
    store(tail, f(load(tail)));
    for (std::ptrdiff_t e = 0; q + e < n; ++e) y[q + e] = tail[e];
  }
}

}  // namespace

void exp_array(const double* x, double* y, std::ptrdiff_t n) {
  apply([](Vector v) { return vexp(v); }, x, y, n);
}
void log_array(const double* x, double* y, std::ptrdiff_t n) {
  apply([](Vector v) { return vlog(v); }, x, y, n);
}
const char* vector_math_name() { return kName; }

#else

void exp_array(const double* x, double* y, std::ptrdiff_t n) {
  for (std::ptrdiff_t q = 0; q < n; ++q) y[q] = std::exp(x[q]);
}
void log_array(const double* x, double* y, std::ptrdiff_t n) {
  for (std::ptrdiff_t q = 0; q < n; ++q) y[q] = std::log(x[q]);
}
const char* vector_math_name() { return "glibc scalar"; }

#endif

}  // namespace frame
