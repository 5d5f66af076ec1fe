// Hand-derived cases of the three profit modules, where the answer is
// exact or follows from the module's own shares by the profit rules.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "earnings/itemized_earnings_focal.hpp"
#include "earnings/pick_earnings.hpp"
#include "earnings/single_earnings.hpp"
#include "tests/unit/earnings/profit_problem.hpp"

namespace {

TEST(SingleEarnings, EqualUtilitiesGiveExactSharesProfitsAndFeeRevenue) {
  // All exponents 0 (no value, no price effect, no firm constant), outside
  // term 1: every share is 1/4. Fee cost 2 x 0.5 = 1 per subscriber.
  const double p[4] = {2.0, 3.0, 4.0, 5.0};
  test_support::ProfitProblem q;
  q.n_channels = 2;
  q.n_rows_a = 2;
  q.n_rows_b = 2;
  q.chosen_firm = 2;
  for (int f = 0; f < 4; ++f) q.prices[f] = {p[f]};
  q.carriage.assign(8, 1.0);
  q.fees.assign(8, 0.5);
  q.constants.assign(4, 0.0);
  q.price_coef_a = q.price_coef_b = std::vector<double>(2, 0.0);
  q.utility_a = q.utility_b = std::vector<double>(4, 0.0);
  q.outside.assign(2, 1.0);
  q.weights = {1.0, 2.0};
  q.outer_scale = 1.5;
  double neg = 9.0, profit[4], shares_a[6], shares_b[6], revenue[2];
  earnings::ProfitInputs in;
  q.fill(in);
  const earnings::ProfitOutputs out =
      test_support::profit_outputs(&neg, profit, shares_a, shares_b, revenue);
  earnings::single_earnings(in, out);
  for (double s : shares_a) EXPECT_EQ(s, 0.25);
  for (double s : shares_b) EXPECT_EQ(s, 0.25);
  // subscribers N = (w1 0.5, w2 0.5, w1 0.5 + w2 0.5, same) = (0.5, 1, 1.5, 1.5)
  EXPECT_EQ(profit[0], (2.0 - 1.0) * 0.5);
  EXPECT_EQ(profit[1], (3.0 - 1.0) * 1.0);
  EXPECT_EQ(profit[2], (4.0 - 1.0) * 1.5);
  EXPECT_EQ(profit[3], (5.0 - 1.0) * 1.5);
  EXPECT_EQ(neg, -2.0);
  EXPECT_EQ(revenue[0], 0.5 * (0.5 + 1.0 + 1.5 + 1.5));
  EXPECT_EQ(revenue[1], revenue[0]);
}

// A row's channel values are summed a group of eight at a time; its last
// partial group must take nothing from the next row's values, whatever
// they are, nor from beyond the last row.
TEST(SingleEarnings, RowShareIgnoresTheNextRowsValues) {
  const std::int32_t n_channels = 5, n_rows = 3;
  const double p[4] = {1.0, 1.5, 2.0, 2.5};
  test_support::ProfitProblem q;
  q.n_channels = n_channels;
  q.chosen_firm = 1;
  for (int f = 0; f < 4; ++f) q.prices[f] = {p[f]};
  q.carriage.resize(4 * n_channels);
  for (std::size_t k = 0; k < q.carriage.size(); ++k) q.carriage[k] = k % 3 == 0 ? 0.0 : 1.0;
  q.fees.assign(4 * n_channels, 0.1);
  q.constants = {0.1, 0.0, -0.1, 0.2};
  q.weights = {1.0, 1.0};
  q.outer_scale = 1.5;
  const std::vector<double> a{-1.0, -0.5, -0.8}, outside{1.0, 2.0, 0.5};
  std::vector<double> v(n_channels * n_rows);
  for (std::size_t k = 0; k < v.size(); ++k) v[k] = 0.1 * static_cast<double>(k % 7) - 0.2;
  // single_earnings of `rows` rows with values v and shares of A into
  // `shares`; the other arrays are those above.
  const auto run = [&](std::int32_t rows, const std::vector<double>& price_coef,
                       const std::vector<double>& values, const std::vector<double>& outside_term,
                       std::vector<double>& shares) {
    double neg, profit[4], revenue[n_channels];
    std::vector<double> other(3 * static_cast<std::size_t>(rows));
    shares.assign(3 * static_cast<std::size_t>(rows), 0.0);
    q.n_rows_a = q.n_rows_b = rows;
    q.price_coef_a = q.price_coef_b = price_coef;
    q.utility_a = q.utility_b = values;
    q.outside = outside_term;
    earnings::ProfitInputs in;
    q.fill(in);
    const earnings::ProfitOutputs out =
        test_support::profit_outputs(&neg, profit, shares.data(), other.data(), revenue);
    earnings::single_earnings(in, out);
  };
  std::vector<double> want, got;
  run(n_rows, a, v, outside, want);
  // rows 2 and 3 become non-finite from their first channel on
  std::vector<double> poisoned = v;
  poisoned[n_channels] = std::numeric_limits<double>::quiet_NaN();
  poisoned[2 * n_channels] = std::numeric_limits<double>::infinity();
  run(n_rows, a, poisoned, outside, got);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(got[s * n_rows], want[s * n_rows]) << "slot " << s;
  // the middle row (whose last group reaches into the next row) alone, in a
  // call of one row (whose last group is padded)
  std::vector<double> middle(v.begin() + n_channels, v.begin() + 2 * n_channels), one;
  const std::vector<double> a_middle{a[1]}, outside_middle{outside[1]};
  run(1, a_middle, middle, outside_middle, one);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(one[s], want[s * n_rows + 1]) << "slot " << s;
}

std::vector<double> purchase_values(const double* p) { return {p[0], p[1], p[2]}; }

struct Itemized : test_support::ProfitProblem {
  // One channel, which is the focal one; one row per population.
  Itemized() {
    n_channels = n_rows_a = n_rows_b = 1;
    chosen_firm = 1;
    for (auto& p : prices) p = {0.3, 1.0};  // channel price, base price
    carriage = {1.0, 0.5, 0.0, 0.5};
    price_coef_a = price_coef_b = {-1.0};
    utility_a = utility_b = {0.7};
    fees = {0.1, 0.2, 0.3, 0.4};
    constants = {0.0, 0.0, 0.0, 0.0};
    outside = {1.0};
    weights = {1.0, 1.0};
  }
  double neg = 0.0, profit[4] = {}, shares_a[6] = {}, shares_b[6] = {};
  double purchase_a[3] = {}, purchase_b[3] = {}, revenue[1] = {};
  void run() {
    earnings::ItemizedInputs in;
    fill(in);
    in.focal_channel = 1;
    earnings::ItemizedOutputs out;
    out.neg_chosen_profit = &neg;
    out.profit_by_firm = profit;
    out.shares_a = shares_a;
    out.shares_b = shares_b;
    out.purchase_a = purchase_a;
    out.purchase_b = purchase_b;
    out.channel_fee_revenue = revenue;
    earnings::itemized_earnings_focal(in, out);
  }
};

TEST(ItemizedEarningsFocal, FocalChannelAloneLeavesProductOneEmpty) {
  Itemized m;
  m.run();
  // purchase entries are the carriage values of firms (1, 3, 4) and (2, 3, 4)
  EXPECT_EQ(purchase_values(m.purchase_a), (std::vector<double>{1.0, 0.0, 0.5}));
  EXPECT_EQ(purchase_values(m.purchase_b), (std::vector<double>{0.5, 0.0, 0.5}));
  // firm 3 does not carry the focal channel: both products have exponent 0
  EXPECT_EQ(m.shares_a[1], m.shares_a[4]);
  EXPECT_EQ(m.shares_b[1], m.shares_b[4]);
  // product 1 is empty (x1 = 0, e1 = 1), product 2 holds the channel, which
  // is worth more than its price: product 2 is the likelier one
  for (int s : {0, 2}) EXPECT_LT(m.shares_a[s], m.shares_a[3 + s]);
  // focal fee payment of a slot: (share(s, 2) T(c, f)) fee(c, f) Y(c, s)
  const double want = ((m.shares_a[3] * 1.0) * 0.1) * 1.0 + ((m.shares_a[5] * 0.5) * 0.4) * 0.5 +
                      (((m.shares_b[3] * 0.5) * 0.2) * 0.5 + ((m.shares_b[5] * 0.5) * 0.4) * 0.5);
  EXPECT_NEAR(m.revenue[0], want, 1e-16);
}

TEST(PickEarnings, ListedChannelCountsEachTimeAndPaysOnlyWhereCarried) {
  // Two channels; every list names channel 1 fifteen times; no firm carries
  // channel 1, all carry channel 2.
  test_support::ProfitProblem q;
  q.n_channels = 2;
  q.n_rows_a = q.n_rows_b = 1;
  q.chosen_firm = 1;
  for (auto& p : q.prices) p = {1.0, 2.0};
  q.carriage = {0.0, 1.0, 0.0, 1.0, 0.0, 1.0, 0.0, 1.0};
  q.fees = {0.01, 0.1, 0.02, 0.2, 0.03, 0.3, 0.04, 0.4};
  q.price_coef_a = q.price_coef_b = {-1.0};
  q.utility_a = q.utility_b = {0.01, 0.02};
  q.constants = {0.0, 0.0, 0.0, 0.0};
  q.weights = {1.0, 1.0};
  const std::vector<std::int32_t> lists(60, 1);
  const std::vector<double> membership(8, 1.0);
  double neg, profit[4], shares_a[6], shares_b[6], revenue[2];
  earnings::PickInputs in;
  q.fill(in);  // no outside term: not an input of pick_earnings
  in.pick_index = lists.data();
  in.pick_membership = membership.data();
  const earnings::ProfitOutputs out =
      test_support::profit_outputs(&neg, profit, shares_a, shares_b, revenue);
  earnings::pick_earnings(in, out);
  // firm 1 (slot 1 of A): pick margin 1 - 15 x 0.01, carried margin 2 - 0.1
  EXPECT_NEAR(profit[0], (1.0 - 15 * 0.01) * shares_a[0] + (2.0 - 0.1) * shares_a[1], 1e-15);
  // the pick bundle's utility 15 x 0.01 is above the carried bundle's 0.02,
  // and the pick price is lower: product 1 is the likelier one
  EXPECT_GT(shares_a[0], shares_a[1]);
  // channel 1 is carried nowhere: no fee payment, whatever the lists say
  EXPECT_EQ(revenue[0], 0.0);
  // channel 2: (M share(1) + share(2)) fee T over the slots of both populations
  double want = 0.0;
  const double fee2[4] = {0.1, 0.2, 0.3, 0.4};
  const int set_a[3] = {0, 2, 3}, set_b[3] = {1, 2, 3};
  for (int s = 0; s < 3; ++s) {
    want += (shares_a[2 * s] + shares_a[2 * s + 1]) * fee2[set_a[s]];
    want += (shares_b[2 * s] + shares_b[2 * s + 1]) * fee2[set_b[s]];
  }
  EXPECT_NEAR(revenue[1], want, 1e-15);
}

}  // namespace
