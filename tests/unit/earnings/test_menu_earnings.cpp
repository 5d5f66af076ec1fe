/*
 * Recomputes a one-row menu problem with plain exp and log and holds two routines to the result.
 * TinyMenu keeps the data and fills the inputs of either routine, which then point back into it.
 * The test first checks menu_earnings, then passes the within-firm sums and probabilities of its
 * own calculation to menu_earnings_presummed and compares the two sets of outputs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "earnings/menu_earnings.hpp"
#include "earnings/menu_earnings_presummed.hpp"
#include "tests/unit/earnings/profit_problem.hpp"

namespace {

// One row of population A, none of B, one channel, two bundles (bundle 1
// holds the channel, bundle 2 is empty), worked out by hand. Firm 1 carries
// the channel with weight 0.5.
struct TinyMenu {
  double price[4][6] = {{0.2, 0.1, 0.0, 0.0, 0.0, 1.0},
                        {0.0, 0.0, 0.0, 0.0, 0.0, 2.0},
                        {0.3, 0.0, 0.0, 0.0, 0.0, 1.5},
                        {0.1, 0.2, 0.0, 0.0, 0.0, 0.5}};
  double carriage[4] = {0.5, 1.0, 0.0, 1.0};
  double price_coef_a = -0.8, utility_a = 0.6;
  double fees[4] = {0.1, 0.2, 0.3, 0.4};
  double weights[2] = {2.0, 3.0};
  double constants[4] = {0.1, 0.2, -0.3, 0.4};
  double outside = 1.5, scale = 1.25;
  double bundle_channels[2] = {1.0, 0.0};
  // Column-major, so bundle 1 has attributes (1, 1) and bundle 2 has (2, 0); the other three
  // columns are zero.
  double attributes[10] = {1.0, 2.0, 1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};  // 2 x 5

  // Its inputs, into a menu routine's inputs (no population B, the channel
  // values only where `with_utility`).
  void fill(earnings::MenuInputs& in, bool with_utility) {
    // The inputs take addresses of this object's members, so it must outlive the routine call.
    in.n_channels = 1;
    in.n_rows_a = 1;
    in.n_rows_b = 0;
    in.n_bundles = 2;
    in.chosen_firm = 3;
    for (int f = 0; f < 4; ++f) in.firm_prices[f] = price[f];
    in.carriage = carriage;
    in.price_coef_a = &price_coef_a;
    // The presummed form gets null here because its within sums already contain the channel value.
    in.channel_utility_a = with_utility ? &utility_a : nullptr;
    in.channel_fees = fees;
    in.outer_scale = scale;
    in.population_weights = weights;
    in.fee_revenue_switch = 1.0;
    in.firm_constants = constants;
    in.outside_term = &outside;
    in.bundle_channels = bundle_channels;
    in.bundle_attributes = attributes;
  }
};

earnings::ProfitOutputs outputs(double* negc, double* profit, double* shares_a,
                                double* revenue) {
  return test_support::profit_outputs(negc, profit, shares_a, nullptr, revenue);
}

TEST(MenuEarnings, OneRowByHand) {
  TinyMenu m;
  double negc = 0, profit[4] = {}, shares_a[6] = {}, revenue[1] = {};
  earnings::MenuInputs in;
  m.fill(in, true);
  earnings::menu_earnings(in, outputs(&negc, profit, shares_a, revenue));
  // Slots of A are firms 1, 3, 4. Bundle prices P(j, f) = X(j, 1) p_f(1) + X(j, 2) p_f(2).
  const int firm[3] = {0, 2, 3};
  double within[3], e[3][2];
  for (int s = 0; s < 3; ++s) {
    const double* p = m.price[firm[s]];
    // For firm 1, P1 = 0.2 + 0.1 = 0.3 and P2 = 2 x 0.2 = 0.4, giving exponents 0.3 x -0.8 + 0.5 x
    // 0.6 = 0.06 and -0.32.
    const double P1 = 1.0 * p[0] + 1.0 * p[1], P2 = 2.0 * p[0];
    e[s][0] = std::exp(P1 * m.price_coef_a + m.carriage[firm[s]] * 1.0 * m.utility_a);
    e[s][1] = std::exp(P2 * m.price_coef_a);
    within[s] = e[s][0] + e[s][1];
  }
  // Starting from the outside term keeps the six shares summing to less than 1.
  double nest[3], total = m.outside;
  for (int s = 0; s < 3; ++s) {
    // The sixth price enters here and not in e, since it is the same for both bundles of a firm.
    nest[s] = std::exp((std::log(within[s]) + m.constants[firm[s]] +
                        m.price_coef_a * m.price[firm[s]][5]) / m.scale);
    total += nest[s];
  }
  double want_profit[4] = {}, want_revenue = 0.0;
  for (int s = 0; s < 3; ++s) {
    const double* p = m.price[firm[s]];
    // Only bundle 1 pays the fee. Firm 1 earns 0.3 + 1.0 - 0.1 x 0.5 = 1.25 on bundle 1 and 0.4 +
    // 1.0 = 1.4 on bundle 2.
    const double margin[2] = {(p[0] + p[1]) + p[5] - m.fees[firm[s]] * m.carriage[firm[s]],
                              2.0 * p[0] + p[5]};
    for (int j = 0; j < 2; ++j) {
      const double share = nest[s] / total * (e[s][j] / within[s]);
      EXPECT_NEAR(shares_a[j + 2 * s], share, 1e-15) << "slot " << s << ", bundle " << j;
      want_profit[firm[s]] += m.weights[0] * margin[j] * share;
      if (j == 0) want_revenue += m.weights[0] * share * m.carriage[firm[s]] * m.fees[firm[s]];
    }
  }
  // Firm 2 has no slot in A, so its expected profit stays 0 although its carriage is 1.
  for (int f = 0; f < 4; ++f) EXPECT_NEAR(profit[f], want_profit[f], 1e-14) << "firm " << f + 1;
  EXPECT_EQ(negc, -profit[2]);
  EXPECT_NEAR(revenue[0], want_revenue, 1e-15);

  // The same through the presummed form, from the within terms above.
  double negc2 = 0, profit2[4] = {}, shares2[6] = {}, revenue2[1] = {};
  const double prob[3][2] = {{e[0][0] / within[0], e[0][1] / within[0]},
                             {e[1][0] / within[1], e[1][1] / within[1]},
                             {e[2][0] / within[2], e[2][1] / within[2]}};
  // One pointer per slot; with a single row each sum array is just one element.
  const double* sum_a[3] = {&within[0], &within[1], &within[2]};
  const double* prob_a[3] = {prob[0], prob[1], prob[2]};
  earnings::PresummedInputs presummed;
  m.fill(presummed, false);
  for (int s = 0; s < 3; ++s) {
    presummed.within_sum_a[s] = sum_a[s];
    presummed.within_prob_a[s] = prob_a[s];
  }
  earnings::menu_earnings_presummed(presummed, outputs(&negc2, profit2, shares2, revenue2));
  for (int t = 0; t < 6; ++t) EXPECT_NEAR(shares2[t], shares_a[t], 1e-16) << "share " << t;
  for (int f = 0; f < 4; ++f) EXPECT_NEAR(profit2[f], profit[f], 1e-15) << "firm " << f + 1;
  EXPECT_NEAR(revenue2[0], revenue[0], 1e-16);
}

}  // namespace
