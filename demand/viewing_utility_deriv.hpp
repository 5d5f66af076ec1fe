#pragma once

#include <cstdint>

#include "demand/viewing_model.hpp"
#include "demand/viewing_utility_parts.hpp"

namespace demand {

// Which parameter of the viewing model viewing_utility_deriv differentiates.
enum class ViewingParameter : std::int32_t {
  draw_mixing = 1,     // draw_mixing_matrix(r, k), taken together with (k, r)
  attribute_coef = 2,  // channel_attribute_coef(r, k)
  taste_weight = 3,    // normal_taste_weight(r); the reference channel's has no effect
};

// The parameter selector, inputs 18 to 20, with r and k 0-based.
struct ViewingSelector {
  ViewingParameter kind = ViewingParameter::draw_mixing;  // input 18
  std::int32_t row = 0;  // r: a channel (kinds 2, 3: any value; one outside the channels selects none), input 19
  std::int32_t col = 0;  // k: a channel (kind 1) or an attribute (kind 2), input 20
};

// The outputs of viewing_utility_deriv, by module output number.
struct ViewingDerivOutputs {
  double* exponent_derivative_1 = nullptr;     // n_markets x n_households, dx1, output 1
  double* exponent_derivative_2 = nullptr;     // n_markets x n_households, dx2, output 2
  double* time_share_derivative_1 = nullptr;   // n_channels x n_households x n_markets, ds1, output 3
  double* time_share_derivative_2 = nullptr;   // n_channels x n_households x n_markets, ds2, output 4
  double* exponent_derivative_base = nullptr;  // n_markets x n_households, output 5
};

// First-order response of the viewing model at the point held by the
// viewing parts to one parameter, for every household i of every market m:
//   dc(j)  taste_derivative (nonzero only at the selected channels, where ind(j) == 1)
//   du(j)  = dc(j) weight(j),  dS = sum_j du(j)
//   ds(j)  = (du(j) S - dS u(j)) / (S S)                   time_share_derivative
//   dx     = sum_j [dc(j) L(j) + c(j) (10080 ds(j)) / (1 + 10080 s(j))] - dc(n) log(1 + 10080)
// per weighting scheme (dx without utility_scale); exponent_derivative_base = 0.
// Of the viewing inputs it reads household_attributes, both weight tables and
// the market inputs 14 to 16; of the parts, taste_mixing_derivative only
// under kind 1 and neg_log_cdf only under kind 3. Markets run on a requested
// team of 4 threads in dynamic chunks of 3000.
void viewing_utility_deriv(const ViewingInputs& in, const ViewingSelector& parameter,
                           const ViewingParts& parts, const ViewingDerivOutputs& out);

}  // namespace demand
