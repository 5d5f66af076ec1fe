// Markets of the viewing model that own their arrays and hand the viewing
// routines their inputs: the unit tests and the benchmarks fill the arrays,
// inputs() points ViewingInputs at them field by field.
#pragma once

#include <cstdint>
#include <vector>

#include "demand/viewing_model.hpp"

namespace test_support {

struct ViewingProblem {
  std::int32_t n_channels = 0, n_households = 0, n_markets = 0;
  // coef n x 7, weight n, threshold n x 8, mixing n x n, attributes
  // 210 x 110 x households x 7, threshold_draw and normal_draw
  // n x households x markets, market_weight markets x n, year_weight
  // 11 x (n - 1); index_a, index_b and year one value per market.
  std::vector<double> coef, weight, threshold, mixing, attributes, threshold_draw, normal_draw,
      market_weight, year_weight;
  std::vector<std::int32_t> index_a, index_b, year;
  double utility_scale = 0.05;

  demand::ViewingInputs inputs() const {
    demand::ViewingInputs in;
    in.n_channels = n_channels;
    in.n_households = n_households;
    in.n_markets = n_markets;
    in.channel_attribute_coef = coef.data();
    in.normal_taste_weight = weight.data();
    in.channel_threshold = threshold.data();
    in.draw_mixing_matrix = mixing.data();
    in.household_attributes = attributes.data();
    in.threshold_draw = threshold_draw.data();
    in.normal_draw = normal_draw.data();
    in.market_channel_weight = market_weight.data();
    in.year_channel_weight = year_weight.data();
    in.attribute_index_a = index_a.data();
    in.attribute_index_b = index_b.data();
    in.market_year = year.data();
    in.utility_scale = utility_scale;
    return in;
  }
};

}  // namespace test_support
