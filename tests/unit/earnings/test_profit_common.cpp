/*
 * Checks the small shared steps behind the profit routines: the slot-to-firm mapping, the sums
 * over rows, their weighting into profits and fee revenue, the sign flip for the chosen firm, and
 * the flag tests. The aggregation tests run in two stages, first summing the rows of each
 * population, then combining the sums with the population weights. Inputs are chosen so that
 * nearly all results can be compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "earnings/profit_common.hpp"

namespace {

using market::Population;

TEST(MarketStructure, SlotsNameTheFirmsOfEachPopulation) {
  const std::int32_t want_a[] = {1, 3, 4};
  const std::int32_t want_b[] = {2, 3, 4};
  for (int s = 1; s <= market::kSlots; ++s) {
    EXPECT_EQ(market::firm_in_slot(Population::a, s), want_a[s - 1]) << "slot " << s;
    EXPECT_EQ(market::firm_in_slot(Population::b, s), want_b[s - 1]) << "slot " << s;
    // firm_column counts both slot and firm from zero: slot 1 of B is firm 2, so firm_column(b, 0)
    // is 1.
    EXPECT_EQ(market::firm_column(Population::a, s - 1), want_a[s - 1] - 1);
    EXPECT_EQ(market::firm_column(Population::b, s - 1), want_b[s - 1] - 1);
  }
}

TEST(AggregateProfitByFirm, FirmsOneAndTwoEarnFromOnePopulationThreeAndFourFromBoth) {
  // Row profits of 2 rows of A and 3 rows of B, by slot (column-major).
  const std::vector<double> row_profit_a = {1.0, 2.0, 10.0, 20.0, 100.0, 200.0};
  // Each slot takes three consecutive entries, so slot 2 of B sums to 40 + 50 + 60 = 150.
  const std::vector<double> row_profit_b = {4.0, 5.0, 6.0, 40.0, 50.0, 60.0,
                                            400.0, 500.0, 600.0};
  double sum_a[3], sum_b[3];
  earnings::sum_row_profit(row_profit_a.data(), 2, sum_a);
  earnings::sum_row_profit(row_profit_b.data(), 3, sum_b);
  const double weights[2] = {0.5, 2.0};
  double profit[4];
  earnings::aggregate_profit_by_firm(sum_a, sum_b, weights, profit);
  EXPECT_EQ(profit[0], 0.5 * 3.0);
  EXPECT_EQ(profit[1], 2.0 * 15.0);
  EXPECT_EQ(profit[2], 0.5 * 30.0 + 2.0 * 150.0);
  EXPECT_EQ(profit[3], 0.5 * 300.0 + 2.0 * 1500.0);

  // Weight (1, 0): firm 2 earns nothing, firms 3 and 4 only from A.
  const double only_a[2] = {1.0, 0.0};
  // profit still holds the earlier results, so this call must overwrite them: adding to them would
  // leave 30 for firm 2 instead of 0.
  earnings::aggregate_profit_by_firm(sum_a, sum_b, only_a, profit);
  EXPECT_EQ(profit[1], 0.0);
  EXPECT_EQ(profit[2], 30.0);
  EXPECT_EQ(profit[3], 300.0);
}

TEST(AggregateProfitByFirm, NoRowsGiveZeroProfits) {
  // The 7s show whether zero rows really reset the sums; left in place they would give profits 7,
  // 7, 14, 14. The null row pointers must not be read.
  double sum_a[3] = {7, 7, 7}, sum_b[3] = {7, 7, 7};
  earnings::sum_row_profit(nullptr, 0, sum_a);
  earnings::sum_row_profit(nullptr, 0, sum_b);
  const double weights[2] = {1.0, 1.0};
  double profit[4];
  earnings::aggregate_profit_by_firm(sum_a, sum_b, weights, profit);
  for (double p : profit) EXPECT_EQ(p, 0.0);
}

TEST(NegChosenProfit, IsMinusTheChosenFirmsProfitAndPlusZeroForZero) {
  const double profit[4] = {1.5, -2.0, 0.0, 4.25};
  EXPECT_EQ(earnings::neg_chosen_profit(profit, 1), -1.5);
  EXPECT_EQ(earnings::neg_chosen_profit(profit, 2), 2.0);
  EXPECT_EQ(earnings::neg_chosen_profit(profit, 4), -4.25);
  // EXPECT_EQ treats -0.0 and +0.0 as equal, so only signbit can tell a subtraction from zero from
  // a plain negation.
  const double zero = earnings::neg_chosen_profit(profit, 3);
  EXPECT_EQ(zero, 0.0);
  EXPECT_FALSE(std::signbit(zero)) << "0.0 - 0.0 must be +0.0";
}

TEST(FeeRevenue, WeightsEachPopulationsChannelSums) {
  // 2 rows x 3 channels of A, 1 row x 3 channels of B.
  const std::vector<double> fees_a = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
  const std::vector<double> fees_b = {10.0, 20.0, 30.0};
  double sum_a[3], sum_b[3], revenue[3];
  // Sums run down the rows of each channel: A gives 1 + 2 = 3, 3 + 4 = 7 and 5 + 6 = 11.
  earnings::sum_row_fee_payments(fees_a.data(), 2, 3, sum_a);
  earnings::sum_row_fee_payments(fees_b.data(), 1, 3, sum_b);
  const double weights[2] = {2.0, 0.5};
  earnings::combine_fee_revenue(sum_a, sum_b, weights, 3, revenue);
  EXPECT_EQ(revenue[0], 2.0 * 3.0 + 0.5 * 10.0);
  EXPECT_EQ(revenue[1], 2.0 * 7.0 + 0.5 * 20.0);
  EXPECT_EQ(revenue[2], 2.0 * 11.0 + 0.5 * 30.0);
}

TEST(Flags, RegimeAndFeeSwitchNeedExactEquality) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(earnings::fee_revenue_on(1.0));
  // nextafter gives the closest double above 1, so a comparison with any tolerance would fail
  // here; NaN equals nothing and must read as off.
  for (double v : {0.0, 2.0, std::nextafter(1.0, 2.0), nan})
    EXPECT_FALSE(earnings::fee_revenue_on(v)) << v;
  EXPECT_TRUE(earnings::regime_matches(1.0, earnings::kSingleBundleRegime));
  EXPECT_TRUE(earnings::regime_matches(4.0, earnings::kItemizedRegime));
  for (double v : {2.0, 4.0, nan})
    EXPECT_FALSE(earnings::regime_matches(v, earnings::kSingleBundleRegime)) << v;
  EXPECT_FALSE(earnings::regime_matches(1.0, earnings::kItemizedRegime));
}

}  // namespace
