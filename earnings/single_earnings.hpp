#pragma once

#include <cstdint>

namespace earnings {

// Distributor profits when each distributor sells one bundle: everything it
// carries, weighted by carriage, at one price p(f). A row of population P
// chooses by a plain logit among the three firms of its set and the outside
// option:
//   t(i, s) = sum_k v(k, i) T(k, f_s)
//   e(i, s) = exp(((a(i) p(f_s) + xi(f_s)) + t(i, s)) q),  q = 1 / outer_scale
//   D(i)    = e(i, 1) + e(i, 2) + e(i, 3) + o(i)
//   share(i, s) = e(i, s) / D(i)
// The margin p(f) - C(f), C(f) = sum_k fee(k, f) T(k, f), is the same for
// every row, so profits and fee revenue come from weighted share sums:
//   N(f)  = population-weighted subscribers of firm f
//   Pi(f) = (p(f) - C(f)) N(f)
//   R(k)  = sum_f (T(k, f) N(f)) fee(k, f), firm 1 first, when the switch is on.
// Serial; the exponentials go through frame::exp_array, block by block of
// rows. Called only when regime_code is 1.0 (the gateway's regime test).
void single_earnings(
    double* neg_chosen_profit,          // 1, output 1
    double* profit_by_firm,             // 4, output 2
    double* shares_a,                   // n_rows_a x 3, output 3
    double* shares_b,                   // n_rows_b x 3, output 4
    double* channel_fee_revenue,        // n_channels, output 5
    std::int32_t chosen_firm,           // 1..4, input 1 truncated
    const double* firm_price_1,         // 1, input 2
    const double* firm_price_2,         // 1, input 3
    const double* firm_price_3,         // 1, input 4
    const double* firm_price_4,         // 1, input 5
    const double* carriage,             // n_channels x 4, input 6
    const double* price_coef_a,         // n_rows_a, input 7
    const double* channel_utility_a,    // n_channels x n_rows_a, input 8
    const double* price_coef_b,         // n_rows_b, input 9
    const double* channel_utility_b,    // n_channels x n_rows_b, input 10
    const double* channel_fees,         // n_channels x 4, input 11
    double outer_scale,                 // input 12
    const double* population_weights,   // 2, input 14
    double fee_revenue_switch,          // input 15
    const double* firm_constants,       // 4, input 16
    const double* outside_term,         // max(n_rows_a, n_rows_b), input 17
    std::int32_t n_channels,
    std::int32_t n_rows_a,
    std::int32_t n_rows_b);

}  // namespace earnings
