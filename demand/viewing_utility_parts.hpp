#pragma once

#include <cstdint>

namespace demand {

// The viewing model of viewing_utility with its intermediate arrays returned
// (the viewing parts, outputs 1 to 14), and two derivative pieces of the
// normal taste term w(j) (-log Phi(z(j))):
//   taste_mixing_derivative(j, k, i, m) = w(j) 0.398942280629362 (-1 / Phi(z(j)))
//                                         exp(0 - 0.5 z(j) z(j)) e(k)   (d/dM(j,k))
//   neg_log_cdf(j, i, m)                = 0 - log Phi(z(j))              (d/dw(j))
// Markets run on a requested team of 12 threads in dynamic chunks of 3000.
void viewing_utility_parts(
    double* channel_indicator,             // n_channels x n_households x n_markets, output 1
    double* channel_taste,                 // n_channels x n_households x n_markets, output 2
    double* weighted_taste_1,              // n_channels x n_households x n_markets, output 3
    double* weighted_taste_2,              // n_channels x n_households x n_markets, output 4
    double* taste_total_1,                 // n_markets x n_households, output 5
    double* taste_total_2,                 // n_markets x n_households, output 6
    double* exp_viewing_utility_1,         // n_markets x n_households, output 7
    double* exp_viewing_utility_2,         // n_markets x n_households, output 8
    double* time_share_1,                  // n_channels x n_households x n_markets, output 9
    double* time_share_2,                  // n_channels x n_households x n_markets, output 10
    double* log_minutes_1,                 // n_channels x n_households x n_markets, output 11
    double* log_minutes_2,                 // n_channels x n_households x n_markets, output 12
    double* taste_mixing_derivative,       // n_channels x n_channels x n_households x n_markets, output 13
    double* neg_log_cdf,                   // n_channels x n_households x n_markets, output 14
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
