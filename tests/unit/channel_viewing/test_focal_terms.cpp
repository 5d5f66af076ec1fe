#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "channel_viewing/focal_terms.hpp"
#include "channel_viewing/viewing_time.hpp"
#include "common/market.hpp"

namespace {

using channel_viewing::FocalTerms;
using channel_viewing::kPairSlabs;

// Every slab of every channel, asked for in several orders (the kernel's
// own, products reversed, a slab twice), against the terms written out:
//   j != K:  T(h, j, s) = T(h, j, 3 + s) = (Y(h, j, s) P(h, j)) C(j, f(s))
//   j == K:  T(h, K, s) = 0,  T(h, K, 3 + s) = P(h, K) C(K, f(s))
// for a block of rows that starts past row 0, both populations, and a K that
// matches no channel.
TEST(FocalTerms, EverySlabHoldsItsTermsWhateverTheOrderOfRequests) {
  const std::ptrdiff_t rows = 7, channels = 4, h0 = 2, n = 4;
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> u(0.1, 1.0);
  std::vector<double> p(rows * (channels + 1)), y(rows * channels * 3), c(channels * 4);
  for (double& x : p) x = u(rng);
  for (double& x : y) x = u(rng) < 0.6 ? 1.0 : u(rng);
  for (double& x : c) x = u(rng);

  const std::vector<std::vector<int>> orders = {
      {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 4, 1, 5, 2}, {4, 4, 1, 0, 3, 5, 2}};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const market::Population population : {market::Population::a, market::Population::b}) {
    for (const std::int32_t focal : {2, 0, 9}) {
      const FocalTerms terms(p.data(), y.data(), c.data(), population, focal, rows, channels);
      for (const std::vector<int>& order : orders) {
        for (std::int32_t j = 0; j < channels; ++j) {
          std::vector<double> buffer(channel_viewing::kernel_buffer_size(kPairSlabs), nan);
          auto column = terms.column(j, h0, n, buffer.data());
          for (const int t : order) {
            const double* got = column.slab(t);
            const int s = t % 3;
            const double cj = c[j + channels * market::firm_column(population, s)];
            for (std::ptrdiff_t i = 0; i < n; ++i) {
              const std::ptrdiff_t h = h0 + i;
              const double pj = p[h + j * rows];
              double want = (y[h + (s * channels + j) * rows] * pj) * cj;
              if (j == focal - 1) want = t >= 3 ? pj * cj : 0.0;
              ASSERT_EQ(got[i], want) << "focal " << focal << ", channel " << j << ", slab "
                                      << t << ", row " << h << ", order starting " << order[0];
            }
          }
        }
      }
    }
  }
}

}  // namespace
