// Sums of products over a short index (channels, bundles) for a tile of
// consecutive rows: sum(q, r) = sum over k = 0..n-1 of a(r + k lda) b(q + k ldb).
// The loops run down the rows, whose sums are independent, so every row's sum
// is taken in index order k = 0, 1, ..., n - 1 however the code is
// vectorised: results do not depend on alignment, tiling or threads, and
// equal calls give equal bits.
#pragma once

#include <cstddef>
#include <cstring>

namespace frame {

// Eight doubles handled as one (one AVX-512 register, or two or four narrower
// ones); every operation on them is element by element, in IEEE double.
typedef double Lanes __attribute__((vector_size(64)));
inline constexpr std::ptrdiff_t kLanes = 8;
inline constexpr std::ptrdiff_t kTileLanes = 4;
inline constexpr std::ptrdiff_t kTileRows = kTileLanes * kLanes;  // rows of a tile

inline Lanes load_lanes(const double* p) noexcept {
  Lanes v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store_lanes(double* p, Lanes v) noexcept { std::memcpy(p, &v, sizeof v); }

// Full tile, Q terms at once: sum[q][r] for r < kTileRows, q < Q.
template <int Q>
inline void tile_sums(const double* a, std::ptrdiff_t lda,  // kTileRows x n, column stride lda
                      const double* b, std::ptrdiff_t ldb,  // Q x n, column stride ldb
                      std::ptrdiff_t n,
                      double (*sum)[kTileRows]) noexcept {  // Q x kTileRows
  Lanes acc[Q][kTileLanes] = {};
  for (std::ptrdiff_t k = 0; k < n; ++k) {
    Lanes ak[kTileLanes];
    for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) ak[l] = load_lanes(a + k * lda + l * kLanes);
    for (int q = 0; q < Q; ++q) {
      const double bq = b[q + k * ldb];
      for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) acc[q][l] += ak[l] * bq;
    }
  }
  for (int q = 0; q < Q; ++q)
    for (std::ptrdiff_t l = 0; l < kTileLanes; ++l) store_lanes(sum[q] + l * kLanes, acc[q][l]);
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
