#pragma once

#include <cstdint>

namespace demand {

// Which parameter of the viewing model viewing_utility_deriv differentiates.
enum class ViewingParameter : std::int32_t {
  draw_mixing = 1,     // draw_mixing_matrix(r, k), taken together with (k, r)
  attribute_coef = 2,  // channel_attribute_coef(r, k)
  taste_weight = 3,    // normal_taste_weight(r); the reference channel's has no effect
};

// First-order response of the viewing model at the point held by the
// viewing parts to one parameter, for every household i of every market m:
//   dc(j)  taste_derivative (nonzero only at the selected channels, where ind(j) == 1)
//   du(j)  = dc(j) weight(j),  dS = sum_j du(j)
//   ds(j)  = (du(j) S - dS u(j)) / (S S)                   time_share_derivative
//   dx     = sum_j [dc(j) L(j) + c(j) (10080 ds(j)) / (1 + 10080 s(j))] - dc(n) log(1 + 10080)
// per weighting scheme (dx without utility_scale); exponent_derivative_base = 0.
// r and k are 0-based here. Markets run on a requested team of 4 threads in
// dynamic chunks of 3000.
void viewing_utility_deriv(
    double* exponent_derivative_1,          // n_markets x n_households, output 1
    double* exponent_derivative_2,          // n_markets x n_households, output 2
    double* time_share_derivative_1,        // n_channels x n_households x n_markets, output 3
    double* time_share_derivative_2,        // n_channels x n_households x n_markets, output 4
    double* exponent_derivative_base,       // n_markets x n_households, output 5
    const double* household_attributes,     // 210 x 110 x n_households x 7, input 6
    const double* market_channel_weight,    // n_markets x n_channels, input 11
    const double* year_channel_weight,      // 11 x (n_channels - 1), input 12
    const std::int32_t* attribute_index_a,  // n_markets, truncated, 1..210, input 14
    const std::int32_t* attribute_index_b,  // n_markets, truncated, 1..110, input 15
    const std::int32_t* market_year,        // n_markets, truncated, 1997..2007, input 16
    ViewingParameter parameter_kind,        // input 18
    std::int32_t parameter_row,             // r, 0-based channel (any value under kinds 2, 3), input 19
    std::int32_t parameter_col,             // k, 0-based channel (kind 1) or attribute (kind 2), input 20
    const double* channel_indicator,        // n_channels x n_households x n_markets, input 21
    const double* channel_taste,            // n_channels x n_households x n_markets, input 22
    const double* weighted_taste_1,         // n_channels x n_households x n_markets, input 23
    const double* weighted_taste_2,         // n_channels x n_households x n_markets, input 24
    const double* taste_total_1,            // n_markets x n_households, input 25
    const double* taste_total_2,            // n_markets x n_households, input 26
    const double* time_share_1,             // n_channels x n_households x n_markets, input 29
    const double* time_share_2,             // n_channels x n_households x n_markets, input 30
    const double* log_minutes_1,            // n_channels x n_households x n_markets, input 31
    const double* log_minutes_2,            // n_channels x n_households x n_markets, input 32
    const double* taste_mixing_derivative,  // n_channels^2 x n_households x n_markets, input 33 (kind 1)
    const double* neg_log_cdf,              // n_channels x n_households x n_markets, input 34 (kind 3)
    std::int32_t n_channels,
    std::int32_t n_households,
    std::int32_t n_markets);

}  // namespace demand
