#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "common/simd.hpp"

namespace {

// The order every ordered sum must keep, on any vector width: term j in
// lane j mod 8, each lane in index order, then
// ((l0 + l4) + (l2 + l6)) + ((l1 + l5) + (l3 + l7)).
double plain_combine(const double* l) {
  return ((l[0] + l[4]) + (l[2] + l[6])) + ((l[1] + l[5]) + (l[3] + l[7]));
}

double plain_sum(const double* x, std::ptrdiff_t n) {
  double lane[8] = {};
  for (std::ptrdiff_t j = 0; j < n; ++j) lane[j % 8] += x[j];
  return plain_combine(lane);
}

double plain_dot(const double* x, const double* y, std::ptrdiff_t n) {
  double lane[8] = {};
  for (std::ptrdiff_t j = 0; j < n; ++j) lane[j % 8] += x[j] * y[j];
  return plain_combine(lane);
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Terms of widely spread magnitudes and both signs, so that any other lane
// assignment or combine order changes the rounded result.
std::vector<double> spread_terms(std::size_t n, std::mt19937_64& gen) {
  std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  std::vector<double> x(n);
  for (double& v : x) v = std::ldexp(mantissa(gen), exponent(gen));
  return x;
}

TEST(OrderedSums, EqualThePlainLaneLoopBitForBitAtEveryLengthAndOffset) {
  constexpr std::ptrdiff_t w = frame::kWidth;
  std::mt19937_64 gen(11);
  constexpr std::ptrdiff_t kMaxOffset = 7;
  constexpr std::ptrdiff_t kMaxLength = 49;
  const std::size_t size = kMaxLength + kMaxOffset;
  const std::vector<double> xa = spread_terms(size, gen), xb = spread_terms(size, gen),
                            xc = spread_terms(size, gen), ys = spread_terms(size, gen);
  for (std::ptrdiff_t n : {std::ptrdiff_t{0}, std::ptrdiff_t{1}, w - 1, w, w + 1,
                           std::ptrdiff_t{7}, std::ptrdiff_t{8}, std::ptrdiff_t{9},
                           std::ptrdiff_t{16}, std::ptrdiff_t{23}, std::ptrdiff_t{49}}) {
    for (std::ptrdiff_t offset = 0; offset <= kMaxOffset; offset += 3) {
      // the x arrays and y at different misalignments
      const double* x0 = xa.data() + offset;
      const double* x1 = xb.data() + (offset + 1) % (kMaxOffset + 1);
      const double* x2 = xc.data() + (offset + 5) % (kMaxOffset + 1);
      const double* y = ys.data() + (kMaxOffset - offset);
      SCOPED_TRACE(testing::Message() << "n " << n << ", offset " << offset);
      EXPECT_TRUE(same_bits(frame::ordered_sum(x0, n), plain_sum(x0, n)));
      EXPECT_TRUE(same_bits(frame::ordered_dot(x0, y, n), plain_dot(x0, y, n)));
      double dot[3];
      frame::ordered_dot3(x0, x1, x2, y, n, dot);
      EXPECT_TRUE(same_bits(dot[0], plain_dot(x0, y, n)));
      EXPECT_TRUE(same_bits(dot[1], plain_dot(x1, y, n)));
      EXPECT_TRUE(same_bits(dot[2], plain_dot(x2, y, n)));
    }
  }
}

TEST(OrderedSums, OctetKeepsLogicalLanesAndCombinesInTheOneOrder) {
  std::mt19937_64 gen(3);
  const std::vector<double> x = spread_terms(24, gen), y = spread_terms(24, gen);
  frame::Octet acc;
  double lane[8] = {};
  for (int g = 0; g < 3; ++g) {
    acc.add(x.data() + 8 * g);
    acc.add_product(x.data() + 8 * g, y.data() + 8 * g);
    for (int l = 0; l < 8; ++l) {
      lane[l] += x[8 * g + l];
      lane[l] += x[8 * g + l] * y[8 * g + l];
    }
  }
  double held[8];
  for (int k = 0; k < frame::kOctetRegs; ++k) frame::store(held + k * frame::kWidth, acc.r[k]);
  for (int l = 0; l < 8; ++l) EXPECT_TRUE(same_bits(held[l], lane[l])) << "lane " << l;
  EXPECT_TRUE(same_bits(acc.combine(), plain_combine(lane)));
  EXPECT_TRUE(same_bits(frame::combine_lanes(lane), plain_combine(lane)));
}

// A non-finite term stays in the sum; the padding of a tail adds nothing to
// it (0 x 0, never 0 x the next value in memory), and an all -0 sum is +0.
TEST(OrderedSums, TailPaddingKeepsNonFiniteTermsAndTakesNothingBeyondN) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double x[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, inf};
  const double y[10] = {1, 1, 1, 1, 1, 1, 1, 1, 1, nan};
  EXPECT_EQ(frame::ordered_sum(x, 9), 45.0);
  EXPECT_EQ(frame::ordered_dot(x, y, 9), 45.0);
  EXPECT_EQ(frame::ordered_sum(x, 10), inf);
  EXPECT_TRUE(std::isnan(frame::ordered_dot(x, y, 10)));
  const double zeros[1] = {-0.0};
  EXPECT_TRUE(same_bits(frame::ordered_sum(zeros, 1), 0.0));
  EXPECT_TRUE(same_bits(frame::ordered_sum(zeros, 0), 0.0));
}

}  // namespace
