#pragma once

#include "earnings/profit_common.hpp"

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
// Reads inputs 1 to 12 and 14 to 17 (channel_utility n_channels x rows);
// writes outputs 1 to 5, shares n_rows x 3.
void single_earnings(const ProfitInputs& in, const ProfitOutputs& out);

}  // namespace earnings
