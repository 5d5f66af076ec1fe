#pragma once

#include <cstdint>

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
void menu_earnings(
    double* neg_chosen_profit,          // 1, output 1
    double* profit_by_firm,             // 4, output 2
    double* shares_a,                   // n_rows_a x n_bundles x 3, output 3
    double* shares_b,                   // n_rows_b x n_bundles x 3, output 4
    double* channel_fee_revenue,        // n_channels, output 5
    std::int32_t chosen_firm,           // 1..4, input 1 truncated
    const double* firm_prices_1,        // 6, input 2
    const double* firm_prices_2,        // 6, input 3
    const double* firm_prices_3,        // 6, input 4
    const double* firm_prices_4,        // 6, input 5
    const double* carriage,             // n_channels x 4, input 6
    const double* price_coef_a,         // n_rows_a, input 7
    const double* channel_utility_a,    // n_rows_a x n_channels, input 8
    const double* price_coef_b,         // n_rows_b, input 9
    const double* channel_utility_b,    // n_rows_b x n_channels, input 10
    const double* channel_fees,         // n_channels x 4, input 11
    double outer_scale,                 // input 12
    const double* population_weights,   // 2, input 14
    double fee_revenue_switch,          // input 15
    const double* firm_constants,       // 4, input 16
    const double* outside_term,         // max(n_rows_a, n_rows_b), input 17
    const double* bundle_channels,      // n_bundles x n_channels, input 18
    const double* bundle_attributes,    // n_bundles x 5, input 19
    std::int32_t n_channels,
    std::int32_t n_rows_a,
    std::int32_t n_rows_b,
    std::int32_t n_bundles);

}  // namespace earnings
