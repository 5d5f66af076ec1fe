/*
 * Checks the numeric pieces of the viewing model from the bottom up: the normal distribution
 * function, the array exp and log, the choice of threshold cell, and finally whole markets through
 * viewing_utility. The scalar functions are held to exact values at their edges and to the
 * standard library elsewhere, with ulps measuring the distance for exp and log. The market test
 * compares two runs of the same problem with each other, so it needs no reference values.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "common/vector_math.hpp"
#include "demand/viewing_model.hpp"
#include "demand/viewing_utility.hpp"
#include "tests/unit/demand/viewing_problem.hpp"

namespace {

const double nan = std::numeric_limits<double>::quiet_NaN();

TEST(NormalCdf, FollowsTheSinglePrecisionConstantsAndStaysWithinTheApproximationError) {
  // At 0: t = 1, P(1) = b1 + ... + b5, Phi = 1 - d P(1).
  const double p1 = (((1.3302744626998901 + -1.8212559223175049) + 1.781477928161621) +
                     -0.3565637767314911) + 0.3193815350532532;
  // Equality is exact, so the constants must be the widened single-precision ones. Here p1 is
  // about 1.25331423 and the result about 0.49999995, slightly below one half.
  EXPECT_EQ(demand::normal_cdf(0.0), 1.0 - 0.3989422917366028 * 1.0 * 1.0 * p1);
  // The step is a power of two, so v is exact throughout and the loop reaches both 0 and 8.
  for (double v = -8.0; v <= 8.0; v += 0.0625) {
    // The published bound is 7.5e-8; the single-precision constants add a little.
    EXPECT_NEAR(demand::normal_cdf(v), 0.5 * std::erfc(-v / std::sqrt(2.0)), 1.5e-7)
        << "v = " << v;
  }
}

TEST(NormalCdf, SignedZeroNanAndUnderflow) {
  EXPECT_EQ(demand::normal_cdf(-0.0), demand::normal_cdf(0.0));  // -0.0 takes the v >= 0 branch
  EXPECT_TRUE(std::isnan(demand::normal_cdf(nan)));
  // exp(-40 * 40 / 2) = exp(-800) lies below the smallest subnormal double and becomes 0, which
  // also makes the value at +40 exactly 1.
  EXPECT_EQ(demand::normal_cdf(-40.0), 0.0);
  EXPECT_EQ(demand::normal_cdf(40.0), 1.0);
  // exp(-722) is about 1e-314, still representable as a subnormal. Flushing subnormals to zero
  // would break this check.
  EXPECT_GT(demand::normal_cdf(-38.0), 0.0);
}

// Distance in units in the last place between two finite doubles of one sign.
std::int64_t ulps(double a, double b) {
  std::int64_t ia, ib;
  // Neighbouring doubles of one sign have neighbouring bit patterns, so the integer difference
  // counts the steps between them: 1.0 and the next double above it are 1 apart. Copying the bytes
  // avoids an aliasing violation.
  std::memcpy(&ia, &a, 8);
  std::memcpy(&ib, &b, 8);
  return ia > ib ? ia - ib : ib - ia;
}

TEST(VectorMath, ExpAndLogAgreeWithGlibcToOneUlpAndMatchItAtSpecialValues) {
  std::mt19937_64 rng(3);
  std::vector<double> x;
  std::uniform_real_distribution<double> exponent(-745.0, 709.0), wide(-40.0, 40.0);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  for (int e = 0; e < 20000; ++e) {
    x.push_back(exponent(rng));
    x.push_back(wide(rng));
    // x.back() is the value v just drawn from wide, so this adds -v * v / 2, the exponent of a
    // normal density. It goes down to -800, past the point where exp underflows to 0.
    x.push_back(0.0 - 0.5 * x.back() * x.back());
  }
  const double specials[] = {0.0, -0.0, 1.0, -1.0, 710.0, -746.0, INFINITY, -INFINITY, nan};
  x.insert(x.end(), std::begin(specials), std::end(specials));
  std::vector<double> y(x.size());
  // The 60009 values form an odd length, so block-wise processing leaves a remainder, and the
  // special values sit at that end.
  frame::exp_array(x.data(), y.data(), static_cast<std::ptrdiff_t>(x.size()));
  for (std::size_t q = 0; q < x.size(); ++q) {
    const double want = std::exp(x[q]);
    // Special results must match exactly, and exp of either zero must be exactly 1. NaN is tested
    // separately because it never compares equal to itself.
    if (std::isnan(want) || std::isinf(want) || want == 0.0 || x[q] == 0.0) {
      EXPECT_TRUE(std::isnan(want) ? std::isnan(y[q]) : y[q] == want) << "exp(" << x[q] << ")";
    } else {
      EXPECT_LE(ulps(y[q], want), 1) << "exp(" << x[q] << ") with " << frame::vector_math_name();
    }
  }

  std::vector<double> z;
  std::uniform_real_distribution<double> magnitude(-300.0, 300.0);
  for (int e = 0; e < 20000; ++e) {
    z.push_back(std::pow(10.0, magnitude(rng)));
    z.push_back(10080.0 * share(rng) + 1.0);  // log minutes
    z.push_back(demand::normal_cdf(wide(rng)));  // log Phi
  }
  const double log_specials[] = {1.0, 0.0, -0.0, -1.0, 4.9e-324, INFINITY, nan};
  z.insert(z.end(), std::begin(log_specials), std::end(log_specials));
  std::vector<double> w(z.size());
  frame::log_array(z.data(), w.data(), static_cast<std::ptrdiff_t>(z.size()));
  for (std::size_t q = 0; q < z.size(); ++q) {
    const double want = std::log(z[q]);
    // log(1) must be exactly 0: a distance in ulps means nothing across a change of sign. Zeros
    // from normal_cdf far in the lower tail give minus infinity and are compared here too.
    if (std::isnan(want) || std::isinf(want) || want == 0.0) {
      EXPECT_TRUE(std::isnan(want) ? std::isnan(w[q]) : w[q] == want) << "log(" << z[q] << ")";
    } else {
      EXPECT_LE(ulps(w[q], want), 1) << "log(" << z[q] << ") with " << frame::vector_math_name();
    }
  }
}

TEST(ThresholdCell, TableOfAttributesOneThreeAndSeven) {
  struct Case { double a1, a3, a7; int cell; };
  // The first double above 0.55 pins the boundary: 0.55 itself belongs to the lower side, so (1,
  // 1, 0.55) gives cell 4 and (1, 1, above) gives cell 1. Attributes one and three must equal 0 or
  // 1, with -0.0 counting as 0; other values, or NaN in any of the three, give cell 0.
  const double above = std::nextafter(0.55, 1.0);
  const Case cases[] = {
      {1.0, 1.0, 0.55, 4},  {1.0, 1.0, above, 1}, {1.0, 0.0, 0.55, 3}, {1.0, 0.0, above, 2},
      {0.0, 1.0, 0.55, 8},  {0.0, 1.0, above, 5}, {0.0, 0.0, 0.55, 7}, {0.0, 0.0, above, 6},
      {-0.0, 1.0, 0.2, 8},  {1.0, -0.0, 0.9, 2},  {-0.0, -0.0, -1.0, 7},
      {0.5, 1.0, 0.2, 0},   {1.0, 2.0, 0.2, 0},   {nan, 1.0, 0.2, 0}, {1.0, nan, 0.2, 0},
      {1.0, 1.0, nan, 0},   {std::nextafter(1.0, 2.0), 1.0, 0.2, 0},
      {1.0, 1.0, -INFINITY, 4}, {0.0, 0.0, INFINITY, 6},
  };
  for (const Case& c : cases)
    EXPECT_EQ(demand::threshold_cell(c.a1, c.a3, c.a7), c.cell)
        << "attributes " << c.a1 << ", " << c.a3 << ", " << c.a7;
}

// One market of the viewing model, computed from draws placed at two
// different addresses (one double apart, so that their alignment differs):
// the results must agree bit for bit.
void expect_same_market_wherever_its_draws_lie(std::int32_t n, std::int32_t households) {
  const std::int32_t markets = 1;
  const std::ptrdiff_t cells = std::ptrdiff_t{n} * households;
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::normal_distribution<double> normal;
  test_support::ViewingProblem p;
  p.n_channels = n;
  p.n_households = households;
  p.n_markets = markets;
  p.coef.resize(n * 7);
  p.weight.resize(n);
  p.threshold.resize(n * 8);
  p.mixing.resize(n * n);
  for (double& x : p.coef) x = 0.2 * unit(rng);
  for (double& x : p.weight) x = 0.5 + unit(rng);
  for (double& x : p.threshold) x = unit(rng);
  // The identity plus small noise, so each channel's own draw dominates while the others still
  // enter the product.
  for (std::int32_t j = 0; j < n; ++j)
    for (std::int32_t k = 0; k < n; ++k) p.mixing[j + n * k] = (j == k) + 0.1 * normal(rng);
  p.attributes.assign(std::size_t{210} * 110 * households * 7, 0.0);
  const std::int32_t a = 3, b = 5, year = 2001;
  p.index_a = {a};
  p.index_b = {b};
  p.year = {year};
  // Only the slice that this market's one-based indices select is filled. For a = 3 and b = 5 it
  // starts at 2 + 210 * 4 = 842, and each household or attribute step adds 210 * 110. Attributes
  // one and three are drawn as exact 0 or 1 because threshold_cell returns 0 for anything else.
  for (std::int32_t i = 0; i < households; ++i)
    for (std::int32_t k = 0; k < 7; ++k)
      p.attributes[(a - 1) + 210 * (b - 1) + 210 * 110 * (i + std::ptrdiff_t{households} * k)] =
          (k == 0 || k == 2) ? double(unit(rng) > 0.5) : unit(rng);
  p.threshold_draw.resize(cells);
  p.market_weight.resize(n);
  p.year_weight.resize(11 * (n - 1));
  for (double& x : p.threshold_draw) x = unit(rng);
  for (double& x : p.market_weight) x = 0.5 + unit(rng);
  for (double& x : p.year_weight) x = 0.5 + unit(rng);
  std::vector<double> draw_storage(cells + 1);
  for (double& x : draw_storage) x = normal(rng);

  // Both runs copy the same values and differ only in where the first one lies; the extra element
  // leaves room for offset 1.
  auto run = [&](std::ptrdiff_t offset) {
    std::vector<double> draws(cells + 1);
    for (std::ptrdiff_t q = 0; q < cells; ++q) draws[offset + q] = draw_storage[q];
    // One buffer holds all five outputs back to back. For n = 5 and two households, cells is 10
    // and the parts start at 0, 2, 4, 14 and 24 of 30 elements, leaving 3 * households for the
    // last.
    std::vector<double> out(4 * households + 2 * cells + households);
    demand::ViewingUtilityOutputs o;
    o.exp_viewing_utility_1 = out.data();
    o.exp_viewing_utility_2 = o.exp_viewing_utility_1 + households;
    o.time_share_1 = o.exp_viewing_utility_2 + households;
    o.time_share_2 = o.time_share_1 + cells;
    o.exp_viewing_utility_base = o.time_share_2 + cells;
    demand::ViewingInputs in = p.inputs();
    // This must follow inputs(), which points normal_draw at the problem's own array, left empty
    // here.
    in.normal_draw = draws.data() + offset;  // the draws at the address under test
    demand::viewing_utility(in, o);
    return out;
  };
  const std::vector<double> aligned = run(0), shifted = run(1);
  // An ASSERT leaves only this helper, so a failure with 5 channels does not keep the 49-channel
  // call from running. The element comparison also fails on NaN, even if both runs produce it.
  ASSERT_EQ(aligned.size(), shifted.size());
  for (std::size_t q = 0; q < aligned.size(); ++q)
    ASSERT_EQ(aligned[q], shifted[q]) << "element " << q << ", " << n << " channels";
}

TEST(ViewingUtility, AMarketDoesNotDependOnWhereItsDrawsLie) {
  expect_same_market_wherever_its_draws_lie(5, 2);   // a small product
  expect_same_market_wherever_its_draws_lie(49, 7);  // a blocked product
}

}  // namespace
