/*
 * Evaluates the viewing model market by market and returns only the exponentiated utilities, the
 * time shares and a base utility fixed at one. For each market, viewing_market writes the
 * utilities straight into the outputs and everything else into the thread's scratch, from which
 * the two time-share slabs are then copied out. The scratch is reused from market to market, so
 * the copies must come after viewing_market and before the next market overwrites it. Threads
 * share the inputs read-only and write disjoint elements of the outputs.
 */
#include "demand/viewing_utility.hpp"

#include <cstddef>

#include "common/parallel.hpp"
#include "common/work.hpp"
#include "demand/viewing_math.hpp"
#include "demand/viewing_model.hpp"

namespace demand {

namespace {

// The model's scratch and the slabs of one market: those that this module
// does not return (indicators, tastes, weighted tastes, log minutes, taste
// totals), and the time shares, streamed out to the outputs past the caches.
struct UtilityScratch {
  UtilityScratch(const ViewingInputs& in, std::int32_t n_channels, std::int32_t n_households)
      : model(in),
        channel_indicator(n_channels, n_households),
        channel_taste(n_channels, n_households),
        weighted_taste_1(n_channels, n_households),
        weighted_taste_2(n_channels, n_households),
        log_minutes_1(n_channels, n_households),
        log_minutes_2(n_channels, n_households),
        time_share_1(n_channels, n_households),
        time_share_2(n_channels, n_households),
        taste_total_1(n_households),
        taste_total_2(n_households) {}
  ViewingScratch model;
  // Sized for one market, so this memory grows with the team and not with n_markets.
  frame::WorkArray<double> channel_indicator, channel_taste;
  frame::WorkArray<double> weighted_taste_1, weighted_taste_2;
  frame::WorkArray<double> log_minutes_1, log_minutes_2;
  frame::WorkArray<double> time_share_1, time_share_2;  // streamed out to outputs 3, 4
  frame::WorkArray<double> taste_total_1, taste_total_2;
};

}  // namespace

void viewing_utility(
    double* exp_viewing_utility_1, double* exp_viewing_utility_2, double* time_share_1,
    double* time_share_2, double* exp_viewing_utility_base,
    const double* channel_attribute_coef, const double* normal_taste_weight,
    const double* channel_threshold, const double* draw_mixing_matrix,
    const double* household_attributes, const double* threshold_draw,
    const double* normal_draw, const double* market_channel_weight,
    const double* year_channel_weight, const std::int32_t* attribute_index_a,
    const std::int32_t* attribute_index_b, const std::int32_t* market_year,
    double utility_scale, std::int32_t n_channels, std::int32_t n_households,
    std::int32_t n_markets) {
  // Filled by position: the order must match the fields, and since many neighbours share a type, a
  // swapped pair would still compile.
  const ViewingInputs in{channel_attribute_coef, normal_taste_weight, channel_threshold,
                         draw_mixing_matrix,     household_attributes, threshold_draw,
                         normal_draw,            market_channel_weight, year_channel_weight,
                         attribute_index_a,      attribute_index_b,   market_year,
                         utility_scale,          n_channels,          n_households,
                         n_markets};
  const std::ptrdiff_t markets = frame::extent(n_markets);
  const std::ptrdiff_t households = frame::extent(n_households);
  // Elements per market in a time-share output: 10 channels and 200 households give 2000, so
  // market 3 (0-based) starts at element 6000.
  const std::ptrdiff_t cells = frame::extent(n_channels) * households;

  frame::parallel_for_dynamic_scratch(
      12, 3000, markets, [&] { return UtilityScratch(in, n_channels, n_households); },
      [&](UtilityScratch& s, std::int64_t m) {
        // The last two values are the steps between households: 1 for the taste totals, packed in
        // scratch, and n_markets for the utilities, which start at row m of the outputs.
        const ViewingMarketValues values{
            s.channel_indicator.data(), s.channel_taste.data(),
            s.weighted_taste_1.data(),  s.weighted_taste_2.data(),
            s.time_share_1.data(),      s.time_share_2.data(),
            s.log_minutes_1.data(),     s.log_minutes_2.data(),
            s.taste_total_1.data(),     s.taste_total_2.data(),
            exp_viewing_utility_1 + m,  exp_viewing_utility_2 + m,
            1,                          markets};
        viewing_market(in, m, s.model, values);
        stream_copy(time_share_1 + m * cells, s.time_share_1.data(), cells);
        stream_copy(time_share_2 + m * cells, s.time_share_2.data(), cells);
        // One fence covers both copies, before the thread moves on to another market.
        stream_fence();
        // Row m of a column-major n_markets x n_households array: with 5 markets, market 2 sets
        // elements 2, 7, 12 and so on.
        for (std::ptrdiff_t i = 0; i < households; ++i)
          exp_viewing_utility_base[m + markets * i] = 1.0;
      });
}

}  // namespace demand
