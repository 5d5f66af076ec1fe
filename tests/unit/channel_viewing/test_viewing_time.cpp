#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "channel_viewing/viewing_time.hpp"

namespace {

using channel_viewing::fill_viewing_time;
using channel_viewing::kRowBlock;
using channel_viewing::mix_population_means;
using channel_viewing::StoredTerms;
using channel_viewing::sum_denominators;

TEST(ViewingTimeKernel, OutsideWeightIsAddedOnceAfterTheChannelSum) {
  // One row, one offer, three channels: (1e16 + 1 + 1) - 1e16 is 0 in double
  // arithmetic, while adding the outside weight first would give 2.
  const std::vector<double> terms = {1e16, 1.0, 1.0};
  const double outside = -1e16;
  double denominator = -1.0;
  std::vector<double> buffer(channel_viewing::kernel_buffer_size(6));
  sum_denominators(&denominator, 1, StoredTerms(terms.data(), 1, 3), &outside, 1, 3, 1,
                   buffer.data());
  EXPECT_EQ(denominator, 0.0);
  ASSERT_NE(((outside + 1e16) + 1.0) + 1.0, 0.0) << "the case must tell the orders apart";
}

TEST(ViewingTimeKernel, TermsAreQuotientsTimesSharesAddedInSlabOrder) {
  // One row, one channel, three offers: the first two cancel, so adding the
  // slabs in another order, or multiplying before dividing, changes the result.
  const std::vector<double> terms = {1e16, -1e16, 0.1};
  const std::vector<double> denominators = {1.0, 1.0, 3.0};
  const std::vector<double> shares = {1.0, 1.0, 0.2};
  double v = 0.0;
  std::vector<double> buffer(channel_viewing::kernel_buffer_size(6));
  fill_viewing_time(&v, 1, StoredTerms(terms.data(), 1, 1), denominators.data(), 1,
                    shares.data(), 1, 1, 3, 0, 1, buffer.data());
  const double q3 = (0.1 / 3.0) * 0.2;  // (T / D) Z
  EXPECT_EQ(v, (1e16 + -1e16) + q3);
  ASSERT_NE(v, 1e16 + (-1e16 + q3)) << "the case must tell the orders apart";
  ASSERT_NE(v, 0.1 * 0.2 / 3.0) << "the case must tell the orders apart";
}

TEST(ViewingTimeKernel, ABlockOfRowsAndOneRowAtATimeGiveTheSameBits) {
  // The kernel addresses a population's arrays by leading dimension: a whole
  // population (several row blocks) and each of its rows alone must agree.
  const std::ptrdiff_t rows = 2 * kRowBlock + 37;
  const std::int32_t channels = 5;
  const int slabs = 6;
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::vector<double> terms(rows * channels * slabs), outside(rows), shares(rows * slabs);
  for (double& x : terms) x = u(rng);
  for (double& x : outside) x = u(rng);
  for (double& x : shares) x = u(rng);
  std::vector<double> buffer(channel_viewing::kernel_buffer_size(6));

  const StoredTerms all(terms.data(), rows, channels);
  std::vector<double> den(rows * slabs), v(rows * channels);
  sum_denominators(den.data(), rows, all, outside.data(), rows, channels, slabs, buffer.data());
  fill_viewing_time(v.data(), rows, all, den.data(), rows, shares.data(), rows, rows, slabs, 0,
                    channels, buffer.data());

  std::vector<double> row_terms(channels * slabs), row_den(slabs), row_v(channels);
  for (std::ptrdiff_t h = 0; h < rows; ++h) {
    for (std::ptrdiff_t k = 0; k < channels * slabs; ++k) row_terms[k] = terms[h + k * rows];
    const StoredTerms one(row_terms.data(), 1, channels);
    sum_denominators(row_den.data(), 1, one, outside.data() + h, 1, channels, slabs,
                     buffer.data());
    fill_viewing_time(row_v.data(), 1, one, row_den.data(), 1, shares.data() + h, rows, 1, slabs,
                      0, channels, buffer.data());
    for (int t = 0; t < slabs; ++t) ASSERT_EQ(row_den[t], den[h + t * rows]) << "row " << h;
    for (std::int32_t j = 0; j < channels; ++j)
      ASSERT_EQ(row_v[j], v[h + j * rows]) << "row " << h << ", channel " << j;
  }
  // A block of channels starting past channel 0 lands at its own columns.
  std::vector<double> channels_3_4(rows * 2);
  fill_viewing_time(channels_3_4.data(), rows, all, den.data(), rows, shares.data(), rows, rows,
                    slabs, 3, 5, buffer.data());
  for (std::ptrdiff_t k = 0; k < rows * 2; ++k) ASSERT_EQ(channels_3_4[k], v[3 * rows + k]);
}

TEST(ViewingTimeKernel, ZeroOfferTotalGivesNaNInEveryChannelEvenWithShareZero) {
  // Offer 2 has no weighted channel and outside weight 0; its share is 0.
  const std::vector<double> terms = {0.5, 0.25, 0.0, 0.0};  // (channel, offer)
  const double outside = 0.0;
  const std::vector<double> shares = {0.5, 0.0};
  std::vector<double> den(2), v(2), buffer(channel_viewing::kernel_buffer_size(2));
  const StoredTerms t(terms.data(), 1, 2);
  sum_denominators(den.data(), 1, t, &outside, 1, 2, 2, buffer.data());
  fill_viewing_time(v.data(), 1, t, den.data(), 1, shares.data(), 1, 1, 2, 0, 2, buffer.data());
  EXPECT_TRUE(std::isnan(v[0]));
  EXPECT_TRUE(std::isnan(v[1]));
}

TEST(MixPopulationMeans, WeightsAreNormalisedAndEmptyOrZeroCasesPropagate) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double w1, w2, sum_a, sum_b;
    std::int32_t n_a, n_b;
    double want;  // NaN: must be NaN
  };
  const Case cases[] = {
      {1.0, 3.0, 8.0, 6.0, 4, 2, 6.0 * 0.75 / 2.0 + 8.0 * 0.25 / 4.0},
      {1.0, 0.0, 8.0, 6.0, 4, 2, 2.0},   // A alone
      {1.0, 0.0, 8.0, nan, 4, 2, nan},   // a NaN in B's mean stays
      {0.0, 0.0, 8.0, 6.0, 4, 2, nan},   // 0 / 0 in both weights
      {1.0, 1.0, 0.0, 6.0, 0, 2, nan},   // an empty population: 0 / 0
      {2.0, 2.0, 8.0, 6.0, 4, 2, 2.5},   // weights need not sum to 1
  };
  for (const Case& c : cases) {
    const double w[2] = {c.w1, c.w2};
    double out = -1.0;
    mix_population_means(&out, &c.sum_a, &c.sum_b, c.n_a, c.n_b, 1, w);
    if (std::isnan(c.want)) {
      EXPECT_TRUE(std::isnan(out)) << "weights " << c.w1 << ", " << c.w2;
    } else {
      EXPECT_EQ(out, c.want) << "weights " << c.w1 << ", " << c.w2;
    }
  }
  const double w[2] = {1.0, -1.0};
  const double s = 1.0;
  double out = 0.0;
  mix_population_means(&out, &s, &s, 1, 1, 1, w);
  EXPECT_FALSE(std::isfinite(out)) << "weights that sum to 0";
}

}  // namespace
