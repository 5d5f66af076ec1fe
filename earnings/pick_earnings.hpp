#pragma once

#include <cstdint>

#include "earnings/profit_common.hpp"

namespace earnings {

// Distributor profits under the pick regime. Every firm offers each row of
// its population two products: product 1, the 15 channels that the row's
// pick list names at that firm (each at its own value and fee, without its
// carriage entry), at the pick price; product 2, everything the firm carries
// weighted by carriage, at the carried price. For row r and slot s with firm
// f (a = a(r), u = channel values, L(r, k, f) the listed channels):
//   U1 = sum_k u(r, L(r, k, f)),  U2 = sum_c u(r, c) T(c, f)
//   E1 = exp((a pick_price(f) + U1) (1 / lambda))
//   E2 = exp((a carried_price(f) + U2) (1 / lambda)),  lambda = 0.3 (market::kNestLambda)
//   W = E1 + E2,  r_p = E_p / W
//   N(s) = exp((log(W) 0.3 + xi(f)) q),  q = 1 / outer_scale
//   D = N(1) + N(2) + N(3) + 1.0,  share(r, p, s) = (N(s) / D) r_p
//   pi(r, s) = (pick_price - sum_k fee(L(r, k, f), f)) share(r, 1, s)
//            + (carried_price - sum_c fee(c, f) T(c, f)) share(r, 2, s)
//   F(r, c) = sum_s ((M(r, c, f_s) share(r, 1, s) + share(r, 2, s)) fee(c, f_s)) T(c, f_s)
//     (switch on; M = pick_membership).
// Shares on the calling thread, their exp and log by frame::exp_array and
// frame::log_array over blocks of rows; row profits and fee payments in two parallel
// loops over the rows of A and of B (default team, static schedule); sums
// over rows on the calling thread. Row r of population B reads row r of the
// pick inputs, which have n_rows_a rows (n_rows_b <= n_rows_a).
//
// Reads inputs 1 to 15 (firm_constants is input 13; prices 2 per firm:
// pick_price, carried_price; channel_utility rows x n_channels, not
// outside_term) and the pick inputs below; writes outputs 1 to 5, shares
// n_rows x 2 x 3.
struct PickInputs : ProfitInputs {
  const std::int32_t* pick_index = nullptr;     // 15 x 4 x n_rows_a: L(r, k, f) at
                                                //   k + 15 (f - 1) + 60 (r - 1), channel numbers
                                                //   1..n_channels, input 16 truncated
  const double* pick_membership = nullptr;      // n_rows_a x n_channels x 4, input 17 (read
                                                //   only with the switch on)
};

void pick_earnings(const PickInputs& in, const ProfitOutputs& out);

inline constexpr int kPickSize = 15;  // listed channels per row and firm

}  // namespace earnings
