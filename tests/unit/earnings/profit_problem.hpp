// A profit problem that owns its arrays and hands the profit modules the
// inputs they share: the unit tests and the benchmarks fill the arrays,
// fill() points ProfitInputs (or a module's inputs built on it) at them field
// by field. An empty array is passed as no array.
#pragma once

#include <cstdint>
#include <vector>

#include "earnings/profit_common.hpp"

namespace test_support {

struct ProfitProblem {
  std::int32_t n_channels = 0, n_rows_a = 0, n_rows_b = 0, chosen_firm = 1;
  std::vector<double> prices[4];  // p_f, firm f at [f - 1]
  // carriage and fees are n_channels x 4; price_coef_* one value per row,
  // utility_* the rows' channel values; weights 2, constants 4, outside one
  // value per row.
  std::vector<double> carriage, price_coef_a, utility_a, price_coef_b, utility_b, fees,
      weights, constants, outside;
  double outer_scale = 1.0, fee_revenue_switch = 1.0;

  void fill(earnings::ProfitInputs& in) const {
    in.n_channels = n_channels;
    in.n_rows_a = n_rows_a;
    in.n_rows_b = n_rows_b;
    in.chosen_firm = chosen_firm;
    for (int f = 0; f < 4; ++f) in.firm_prices[f] = array(prices[f]);
    in.carriage = array(carriage);
    in.price_coef_a = array(price_coef_a);
    in.channel_utility_a = array(utility_a);
    in.price_coef_b = array(price_coef_b);
    in.channel_utility_b = array(utility_b);
    in.channel_fees = array(fees);
    in.outer_scale = outer_scale;
    in.population_weights = array(weights);
    in.fee_revenue_switch = fee_revenue_switch;
    in.firm_constants = array(constants);
    in.outside_term = array(outside);
  }

  static const double* array(const std::vector<double>& v) {
    return v.empty() ? nullptr : v.data();
  }
};

// The five outputs of a profit routine, by name; shares_b may be left out
// where the problem has no population B.
inline earnings::ProfitOutputs profit_outputs(double* neg_chosen_profit, double* profit_by_firm,
                                              double* shares_a, double* shares_b,
                                              double* channel_fee_revenue) {
  earnings::ProfitOutputs out;
  out.neg_chosen_profit = neg_chosen_profit;
  out.profit_by_firm = profit_by_firm;
  out.shares_a = shares_a;
  out.shares_b = shares_b;
  out.channel_fee_revenue = channel_fee_revenue;
  return out;
}

}  // namespace test_support
