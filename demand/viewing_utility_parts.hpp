#pragma once

#include <cstdint>

#include "demand/viewing_model.hpp"

namespace demand {

// The 14 viewing parts: outputs 1 to 14 of viewing_utility_parts (T = double)
// and inputs 21 to 34 of viewing_utility_deriv (T = const double, which reads
// all but parts 7 and 8). Part k is output k and input 20 + k.
template <class T>
struct ViewingPartsOf {
  T* channel_indicator = nullptr;        // n_channels x n_households x n_markets, ind, part 1
  T* channel_taste = nullptr;            // n_channels x n_households x n_markets, c, part 2
  T* weighted_taste_1 = nullptr;         // n_channels x n_households x n_markets, u1, part 3
  T* weighted_taste_2 = nullptr;         // n_channels x n_households x n_markets, u2, part 4
  T* taste_total_1 = nullptr;            // n_markets x n_households, S1, part 5
  T* taste_total_2 = nullptr;            // n_markets x n_households, S2, part 6
  T* exp_viewing_utility_1 = nullptr;    // n_markets x n_households, part 7
  T* exp_viewing_utility_2 = nullptr;    // n_markets x n_households, part 8
  T* time_share_1 = nullptr;             // n_channels x n_households x n_markets, s1, part 9
  T* time_share_2 = nullptr;             // n_channels x n_households x n_markets, s2, part 10
  T* log_minutes_1 = nullptr;            // n_channels x n_households x n_markets, L1, part 11
  T* log_minutes_2 = nullptr;            // n_channels x n_households x n_markets, L2, part 12
  T* taste_mixing_derivative = nullptr;  // n_channels x n_channels x n_households x n_markets, part 13
  T* neg_log_cdf = nullptr;              // n_channels x n_households x n_markets, part 14
};
using ViewingPartsOutputs = ViewingPartsOf<double>;
using ViewingParts = ViewingPartsOf<const double>;

// The parts as viewing_utility_deriv reads them.
inline ViewingParts read_only(const ViewingPartsOutputs& p) {
  return {p.channel_indicator,     p.channel_taste,         p.weighted_taste_1,
          p.weighted_taste_2,      p.taste_total_1,         p.taste_total_2,
          p.exp_viewing_utility_1, p.exp_viewing_utility_2, p.time_share_1,
          p.time_share_2,          p.log_minutes_1,         p.log_minutes_2,
          p.taste_mixing_derivative, p.neg_log_cdf};
}

// The viewing model of viewing_utility with its intermediate arrays returned
// (the viewing parts, outputs 1 to 14), and two derivative pieces of the
// normal taste term w(j) (-log Phi(z(j))):
//   taste_mixing_derivative(j, k, i, m) = w(j) 0.398942280629362 (-1 / Phi(z(j)))
//                                         exp(0 - 0.5 z(j) z(j)) e(k)   (d/dM(j,k))
//   neg_log_cdf(j, i, m)                = 0 - log Phi(z(j))              (d/dw(j))
// Markets run on a requested team of 12 threads in dynamic chunks of 3000.
void viewing_utility_parts(const ViewingInputs& in, const ViewingPartsOutputs& out);

// The bytes of the per-thread scratch that viewing_utility_parts holds, for
// every thread that can take a market.
std::int64_t viewing_utility_parts_work_bytes(const ViewingInputs& in);

}  // namespace demand
