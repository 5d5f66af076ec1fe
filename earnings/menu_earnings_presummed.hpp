#pragma once

#include "earnings/menu_profit.hpp"

namespace earnings {

// Distributor profits under the bundle menu from the caller's within-firm
// terms: W(i, s) (within_sum) and within_prob(i, j, s) of each population, by
// slot, are used as given (neither normalised nor tested against each
// other). From there on as menu_earnings (earnings/menu_profit.hpp):
//   nest(i, s) = exp(((log W(i, s) + xi(f_s)) + y(i) base_price(f_s)) / outer_scale)
//   pi(i, s)   = nest(i, s) / (((nest(i, 1) + nest(i, 2)) + nest(i, 3)) + outside_term(i))
//   shares(i, j, s) = pi(i, s) within_prob(i, j, s)
// then margins, row profits, profit_by_firm, neg_chosen_profit and, when
// fee_revenue_switch is exactly 1.0, fee payments and channel_fee_revenue.
// The distributor level and the shares of a tile of rows are formed by the
// team's iteration that then takes the tile's row profits and fee payments.
//
// Reads inputs 1 to 7, 9, 11, 12, 14 to 19 (not channel_utility) and the
// within-firm terms below; writes outputs 1 to 5, shares n_rows x n_bundles x 3.
struct PresummedInputs : MenuInputs {
  const double* within_sum_a[market::kSlots] = {};   // n_rows_a each, W(., s), inputs 21, 22, 23
  const double* within_prob_a[market::kSlots] = {};  // n_rows_a x n_bundles each, inputs 24, 25, 26
  const double* within_sum_b[market::kSlots] = {};   // n_rows_b each, inputs 28, 29, 30
  const double* within_prob_b[market::kSlots] = {};  // n_rows_b x n_bundles each, inputs 31, 32, 33
};

void menu_earnings_presummed(const PresummedInputs& in, const ProfitOutputs& out);

}  // namespace earnings
