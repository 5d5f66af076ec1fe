#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <vector>

#include "common/tile_sums.hpp"

namespace {

// Each row's sum is taken in index order, so it equals the plain loop bit for
// bit, wherever the tile starts (aligned or not) and whatever n is.
TEST(TileSums, EqualThePlainLoopInIndexOrderBitForBit) {
  std::mt19937 gen(5);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  const std::ptrdiff_t lda = 45, ldb = 7;
  for (std::ptrdiff_t n : {0, 1, 13, 49}) {
    std::vector<double> a(lda * n + frame::kTileRows + 3), b(ldb * n + 4);
    for (double& x : a) x = u(gen);
    for (double& x : b) x = u(gen);
    for (std::ptrdiff_t offset : {0, 3}) {
      double sum[4][frame::kTileRows];
      frame::tile_sums<4>(a.data() + offset, lda, b.data(), ldb, n, sum);
      double part[frame::kTileRows];
      frame::tile_sums_partial(a.data() + offset, lda, b.data() + 2, ldb, n, 11, part);
      for (std::ptrdiff_t r = 0; r < frame::kTileRows; ++r)
        for (int q = 0; q < 4; ++q) {
          double want = 0.0;
          for (std::ptrdiff_t k = 0; k < n; ++k) want += a[offset + r + k * lda] * b[q + k * ldb];
          ASSERT_EQ(sum[q][r], want) << "n " << n << ", row " << r << ", term " << q;
          if (q == 2 && r < 11) {
            ASSERT_EQ(part[r], want) << "partial, n " << n << ", row " << r;
          }
        }
    }
  }
}

}  // namespace
