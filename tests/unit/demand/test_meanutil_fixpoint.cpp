#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "demand/meanutil_fixpoint.hpp"
#include "tests/unit/demand/fixpoint_problem.hpp"

namespace {

// A problem of n rows and d draws, every input filled with one value per
// array unless a test changes it.
struct Problem : test_support::FixpointProblem {
  Problem(std::int32_t rows, std::int32_t draws) {
    n_rows = rows;
    n_draws = draws;
    E0.assign(2 * rows, 1.0);
    for (auto* v : {&f1a, &f2a, &f1b, &f2b}) v->assign(rows * draws, 1.0);
    base.assign(rows * draws, 0.0);
    w.assign(rows, 1.0);
    obs1.assign(rows, 0.5);
    obs2.assign(rows, 0.5);
    std::vector<std::int32_t> first, last;
    for (std::int32_t i = 1; i <= rows; ++i) {  // every row its own set
      first.push_back(i); last.push_back(i);
    }
    choice_sets = frame::RowRangeTable(first, last);
    aggregates = frame::RowRangeTable(first, last);
  }
  demand::FixpointReport solve(std::vector<double>& E,
                               std::int64_t max_passes = demand::kMaxPasses) const {
    E.assign(2 * n_rows, -7.0);
    demand::FixpointInputs in = inputs();
    in.max_passes = max_passes;
    demand::FixpointOutputs out;
    out.exp_mean_utility = E.data();
    return demand::meanutil_fixpoint(in, out);
  }
};

// With u1 = u2 = E (equal columns) and base 0 every draw share is exactly
// 1/2, so a target obs1 = q/2 moves E(1,1) to E q in the first pass. Search
// E near exp(-5e-5) and q near exp(1e-4) for a change that rounds to exactly
// the tolerance.
TEST(MeanutilFixpoint, AChangeOfExactly1e4EndsTheIterationAndOneUlpMoreDoesNot) {
  double e_found = 0.0, q_found = 0.0;
  double e = std::exp(-5e-5);
  for (int i = 0; i < 40000 && !q_found; ++i, e = std::nextafter(e, 2.0)) {
    double q = std::exp(1e-4);
    for (int k = 0; k < 8; ++k) q = std::nextafter(q, 0.0);
    for (int j = 0; j < 16; ++j, q = std::nextafter(q, 2.0))
      if (std::fabs(std::log(e * q) - std::log(e)) == 1e-4) {
        e_found = e;
        q_found = q;
        break;
      }
  }
  ASSERT_NE(q_found, 0.0) << "no pair with a change of exactly 1e-4";
  Problem p(1, 3);
  p.E0 = {e_found, e_found};
  p.obs1[0] = q_found / 2;
  p.obs2[0] = 0.5;
  std::vector<double> E;
  EXPECT_EQ(p.solve(E).passes, 1);
  EXPECT_EQ(E[0], e_found * q_found);
  EXPECT_EQ(E[1], e_found);

  p.obs1[0] = std::nextafter(q_found, 2.0) / 2;
  EXPECT_GT(p.solve(E).passes, 1);
}

TEST(MeanutilFixpoint, RowsBelowTheGuardKeepTheirStartingValues) {
  Problem p(3, 2);
  p.E0 = {1e-301, 1.0, 1.0, /* column 2 */ 0.7, 1e-301, 1.0};
  p.obs1 = {0.3, 0.3, 0.3};
  p.base.assign(6, 1.0);
  std::vector<double> E;
  const demand::FixpointReport r = p.solve(E);
  EXPECT_EQ(r.capped, 0);
  EXPECT_EQ(E[0], 1e-301);
  EXPECT_EQ(E[3], 0.7);
  EXPECT_EQ(E[1], 1.0);
  EXPECT_EQ(E[4], 1e-301);
  // The free row converges: its share E1 / (1 + E1 + E2) reaches 0.3.
  EXPECT_NEAR(E[2] / (1.0 + E[2] + E[5]), 0.3, 1e-4);
}

TEST(MeanutilFixpoint, NanRowsArePassedOverByTheStoppingTest) {
  Problem p(2, 2);
  p.obs1 = {std::numeric_limits<double>::quiet_NaN(), 0.3};
  p.base.assign(4, 1.0);
  std::vector<double> E;
  const demand::FixpointReport r = p.solve(E);
  EXPECT_EQ(r.capped, 0);
  EXPECT_TRUE(std::isnan(E[0]));
  EXPECT_NEAR(E[1] / (1.0 + E[1] + E[3]), 0.3, 1e-4);
  EXPECT_EQ(r.non_finite_rows, 1);
}

TEST(MeanutilFixpoint, EmptyDimensions) {
  Problem none(0, 4);
  std::vector<double> E;
  demand::FixpointReport r = none.solve(E);
  EXPECT_EQ(r.passes, 1);
  EXPECT_TRUE(E.empty());

  // No draws: every mean share is 0/0, column 1 becomes NaN, one pass.
  Problem no_draws(3, 0);
  r = no_draws.solve(E);
  EXPECT_EQ(r.passes, 1);
  for (int m = 0; m < 3; ++m) EXPECT_TRUE(std::isnan(E[m])) << m;
  EXPECT_EQ(r.non_finite_rows, 3);
}

TEST(MeanutilFixpoint, ChoiceSetSumsRunOverTheRangeAndEmptyRangesAddNothing) {
  // Three rows, one draw, one pass (obs equal to the starting shares):
  // row 1 and 2 share the set 1..2, row 3's set is empty.
  Problem p(3, 1);
  p.base.assign(6, 1.0);
  p.f1a = {1.0, 2.0, 4.0};
  p.choice_sets = frame::RowRangeTable({1, 1, 5}, {2, 2, 4});
  // Denominators: 1 + 1 + (1 + 2) = 5, 1 + 1 + 3 = 5, 1 + 1 = 2.
  p.obs1 = {1.0 / 5, 2.0 / 5, 4.0 / 2};
  p.obs2 = {1.0 / 5, 1.0 / 5, 1.0 / 2};
  std::vector<double> E;
  const demand::FixpointReport r = p.solve(E);
  EXPECT_EQ(r.passes, 1);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(E[k], 1.0) << k;
}

TEST(MeanutilFixpoint, ThePassCapEndsAnIterationThatNeverMeetsTheTolerance) {
  // A share E1 / (1 + E1 + E2) below 1 never reaches a target of 5: column 1
  // grows by a factor of more than 5 in every pass.
  Problem p(1, 1);
  p.base[0] = 1.0;
  p.obs1[0] = 5.0;
  std::vector<double> E;
  const demand::FixpointReport r = p.solve(E, 10);
  EXPECT_EQ(r.capped, 1);
  EXPECT_EQ(r.passes, 10);
  EXPECT_GT(r.last_change, std::log(5.0));
  EXPECT_TRUE(std::isfinite(E[0]));
}

}  // namespace
