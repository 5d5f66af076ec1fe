#pragma once

#include "earnings/menu_profit.hpp"

namespace earnings {

// Distributor profits under the bundle menu. Every firm offers every bundle j
// of bundle_channels with the channels it carries; a row chooses a bundle
// within each firm of its set by a logit, and a firm (or the outside option)
// by a logit over the log within sums. With the notation of
// earnings/menu_profit.hpp:
//   u(i, j, s) = bundle_price(j, f_s) y(i)
//                + sum over k of (carriage(k, f_s) bundle_channels(j, k)) v(i, k)
//   e(i, j, s) = exp(u(i, j, s))                     (exp_utility)
//   W(i, s)    = sum over j of e(i, j, s)            (within_sum)
//   within_prob(i, j, s) = e(i, j, s) / W(i, s)
// then the distributor level, shares, margins, row profits, profit_by_firm,
// neg_chosen_profit and, when fee_revenue_switch is exactly 1.0, the fee
// payments and channel_fee_revenue.
// Reads inputs 1 to 12 and 14 to 19 (channel_utility rows x n_channels);
// writes outputs 1 to 5, shares n_rows x n_bundles x 3.
void menu_earnings(const MenuInputs& in, const ProfitOutputs& out);

}  // namespace earnings
