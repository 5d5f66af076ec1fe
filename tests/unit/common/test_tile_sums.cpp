#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

#include "common/tile_sums.hpp"

namespace {

using frame::kTileRows;
using frame::kTileTerms;

// sum over k = 0..n-1 of a(r + k lda) b(k ldb), in index order.
double plain_sum(const double* a, std::ptrdiff_t lda, const double* b, std::ptrdiff_t ldb,
                 std::ptrdiff_t n, std::ptrdiff_t r) {
  double want = 0.0;
  for (std::ptrdiff_t k = 0; k < n; ++k) want += a[r + k * lda] * b[k * ldb];
  return want;
}

// Each row's sum is taken in index order, so it equals the plain loop bit for
// bit, wherever the tile starts (aligned or not), whatever n is, and on every
// vector width. Rows are cut into full tiles of kTileRows, kTileTerms terms at
// a time, and a partial tile or a term past the last group goes one term at a
// time, as the bundle-menu kernels do; row counts and term counts around the
// tile height and the term group cover every edge of that cut.
TEST(TileSums, EqualThePlainLoopInIndexOrderBitForBit) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const std::ptrdiff_t row_counts[] = {1, kTileRows - 1, kTileRows, kTileRows + 1,
                                       3 * kTileRows + 5};
  const std::ptrdiff_t term_counts[] = {1, kTileTerms - 1, kTileTerms, kTileTerms + 1,
                                        3 * kTileTerms + 2};
  for (std::ptrdiff_t n : {0, 1, 13, 49})
    for (std::ptrdiff_t rows : row_counts)
      for (std::ptrdiff_t terms : term_counts) {
        const std::ptrdiff_t lda = rows + 3, ldb = terms + 2;
        std::vector<double> a(lda * n + 3), b(ldb * n + 1);
        for (double& x : a) x = u(gen);
        for (double& x : b) x = u(gen);
        const std::ptrdiff_t grouped = terms - terms % kTileTerms;
        for (std::ptrdiff_t offset : {0, 3}) {
          const double* at = a.data() + offset;
          for (std::ptrdiff_t lo = 0; lo < rows; lo += kTileRows) {
            const std::ptrdiff_t tile_rows = std::min(kTileRows, rows - lo);
            std::ptrdiff_t t = 0;
            double sum[kTileTerms][kTileRows];
            if (tile_rows == kTileRows)
              for (; t < grouped; t += kTileTerms) {
                frame::tile_sums<kTileTerms>(at + lo, lda, b.data() + t, ldb, n, sum);
                for (int q = 0; q < kTileTerms; ++q)
                  for (std::ptrdiff_t r = 0; r < kTileRows; ++r)
                    ASSERT_EQ(sum[q][r], plain_sum(at, lda, b.data() + t + q, ldb, n, lo + r))
                        << "full tile, n " << n << ", rows " << rows << ", row " << lo + r
                        << ", term " << t + q << ", offset " << offset;
              }
            for (; t < terms; ++t) {
              double part[kTileRows];
              frame::tile_sums_partial(at + lo, lda, b.data() + t, ldb, n, tile_rows, part);
              for (std::ptrdiff_t r = 0; r < tile_rows; ++r)
                ASSERT_EQ(part[r], plain_sum(at, lda, b.data() + t, ldb, n, lo + r))
                    << "one term, n " << n << ", rows " << rows << ", row " << lo + r
                    << ", term " << t << ", offset " << offset;
            }
            if (tile_rows == kTileRows) {  // one term over the full tile
              double one[1][kTileRows];
              frame::tile_sums<1>(at + lo, lda, b.data() + terms - 1, ldb, n, one);
              for (std::ptrdiff_t r = 0; r < kTileRows; ++r)
                ASSERT_EQ(one[0][r], plain_sum(at, lda, b.data() + terms - 1, ldb, n, lo + r))
                    << "single term, n " << n << ", rows " << rows << ", row " << lo + r;
            }
          }
        }
      }
}

}  // namespace
