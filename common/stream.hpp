// Copies for large outputs that are written once and not read back by the
// routine that writes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#if defined(__AVX512F__)
#include <immintrin.h>
#endif

namespace frame {

// dst = src (n doubles) with stores that bypass the cache where the machine
// has them (AVX-512: whole cache lines of dst; elsewhere a plain copy);
// stream_fence() makes such stores visible before the loop's join.
#if defined(__AVX512F__)
inline void stream_copy(double* dst, const double* src, std::ptrdiff_t n) {
  std::ptrdiff_t q = 0;
  // Up to the first 64-byte boundary of dst, then whole cache lines.
  while (q < n && (reinterpret_cast<std::uintptr_t>(dst + q) & 63) != 0) {
    dst[q] = src[q];
    ++q;
  }
  for (; q + 8 <= n; q += 8) _mm512_stream_pd(dst + q, _mm512_loadu_pd(src + q));
  for (; q < n; ++q) dst[q] = src[q];
}
inline void stream_fence() { _mm_sfence(); }
#else
inline void stream_copy(double* dst, const double* src, std::ptrdiff_t n) {
  if (n > 0) std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(double));
}
inline void stream_fence() {}
#endif

}  // namespace frame
