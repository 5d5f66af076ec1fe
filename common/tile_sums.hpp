// Sums of products over a short index (channels, bundles) for a tile of
// consecutive rows: sum(q, r) = sum over k = 0..n-1 of a(r + k lda) b(q + k ldb).
// The loops run down the rows, whose sums are independent, so every row's sum
// is taken in index order k = 0, 1, ..., n - 1 however the code is
// vectorised: results do not depend on the vector width, alignment, tiling or
// threads, and equal calls give equal bits.
//
// A tile is kTileRegs native vectors (frame::Vec) of rows; a full tile runs
// kTileTerms terms at once, so that its kTileRegs x kTileTerms accumulators,
// the broadcast term and a product stay in registers: under AVX-512
// (32 registers) 4 x 4 accumulators of 8 rows (a tile of 32 rows), under AVX2
// and SSE2 (16 registers) 4 x 3 accumulators of 4 (or 2) rows.
#pragma once

#include <cstddef>

#include "common/simd.hpp"

namespace frame {

inline constexpr std::ptrdiff_t kTileRegs = 4;                  // vectors down a tile
inline constexpr std::ptrdiff_t kTileRows = kTileRegs * kWidth;  // rows of a tile
inline constexpr int kTileTerms = kWidth == 8 ? 4 : 3;           // terms of a full tile

// Full tile, Q terms at once: sum[q][r] for r < kTileRows, q < Q.
template <int Q>
inline void tile_sums(const double* a, std::ptrdiff_t lda,  // kTileRows x n, column stride lda
                      const double* b, std::ptrdiff_t ldb,  // Q x n, column stride ldb
                      std::ptrdiff_t n,
                      double (*sum)[kTileRows]) noexcept {  // Q x kTileRows
  Vec acc[Q][kTileRegs] = {};
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const double* ak = a + k * lda;
    for (int q = 0; q < Q; ++q) {
      const double bq = b[q + k * ldb];  // broadcast straight from memory
      // sum(q, r) += a(r, k) b(q, k)
      for (std::ptrdiff_t l = 0; l < kTileRegs; ++l) acc[q][l] += load(ak + l * kWidth) * bq;
    }
  }
  for (int q = 0; q < Q; ++q)
    for (std::ptrdiff_t l = 0; l < kTileRegs; ++l) store(sum[q] + l * kWidth, acc[q][l]);
}

// Partial tile of `rows` (< kTileRows) rows, one term: sum[r] for r < rows.
inline void tile_sums_partial(const double* a, std::ptrdiff_t lda, const double* b,
                              std::ptrdiff_t ldb, std::ptrdiff_t n, std::ptrdiff_t rows,
                              double* sum) noexcept {
  for (std::ptrdiff_t r = 0; r < rows; ++r) sum[r] = 0.0;
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    const double bk = b[k * ldb];
    for (std::ptrdiff_t r = 0; r < rows; ++r) sum[r] += a[r + k * lda] * bk;
  }
}

}  // namespace frame
