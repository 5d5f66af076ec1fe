#pragma once

#include <cstdint>

namespace demand {

// Exponentiated viewing utilities and time shares of every household of
// every market under both weighting schemes (see demand/viewing_model.hpp):
//   exp_viewing_utility_s(m, i) = exp(utility_scale x_s),  time_share_s(j, i, m) = s_s(j)
// and exp_viewing_utility_base(m, i) = 1. Markets run on a requested team of
// 12 threads in dynamic chunks of 3000.
void viewing_utility(
    double* exp_viewing_utility_1,         // n_markets x n_households, output 1
    double* exp_viewing_utility_2,         // n_markets x n_households, output 2
    double* time_share_1,                  // n_channels x n_households x n_markets, output 3
    double* time_share_2,                  // n_channels x n_households x n_markets, output 4
    double* exp_viewing_utility_base,      // n_markets x n_households, output 5
    const double* channel_attribute_coef,  // n_channels x 7, input 1
    const double* normal_taste_weight,     // n_channels, input 3
    const double* channel_threshold,       // n_channels x 8, input 4
    const double* draw_mixing_matrix,      // n_channels x n_channels, input 5
    const double* household_attributes,    // 210 x 110 x n_households x 7, input 6
    const double* threshold_draw,          // n_channels x n_households x n_markets, input 7
    const double* normal_draw,             // n_channels x n_households x n_markets, input 8
    const double* market_channel_weight,   // n_markets x n_channels, input 11
    const double* year_channel_weight,     // 11 x (n_channels - 1), input 12
    const std::int32_t* attribute_index_a,  // n_markets, truncated, 1..210, input 14
    const std::int32_t* attribute_index_b,  // n_markets, truncated, 1..110, input 15
    const std::int32_t* market_year,        // n_markets, truncated, 1997..2007, input 16
    double utility_scale,                   // input 17
    std::int32_t n_channels,
    std::int32_t n_households,
    std::int32_t n_markets);

}  // namespace demand
