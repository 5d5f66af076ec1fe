#pragma once

#include <cstdint>

#include "demand/viewing_model.hpp"

namespace demand {

// The outputs of viewing_utility, by module output number.
struct ViewingUtilityOutputs {
  double* exp_viewing_utility_1 = nullptr;     // n_markets x n_households, output 1
  double* exp_viewing_utility_2 = nullptr;     // n_markets x n_households, output 2
  double* time_share_1 = nullptr;              // n_channels x n_households x n_markets, output 3
  double* time_share_2 = nullptr;              // n_channels x n_households x n_markets, output 4
  double* exp_viewing_utility_base = nullptr;  // n_markets x n_households, output 5
};

// Exponentiated viewing utilities and time shares of every household of
// every market under both weighting schemes (see demand/viewing_model.hpp):
//   exp_viewing_utility_s(m, i) = exp(utility_scale x_s),  time_share_s(j, i, m) = s_s(j)
// and exp_viewing_utility_base(m, i) = 1. Markets run on a requested team of
// 12 threads in dynamic chunks of 3000.
void viewing_utility(const ViewingInputs& in, const ViewingUtilityOutputs& out);

// The bytes of the per-thread scratch that viewing_utility holds, for every
// thread that can take a market.
std::int64_t viewing_utility_work_bytes(const ViewingInputs& in);

}  // namespace demand
