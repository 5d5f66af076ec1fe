// Reading the viewing inputs (inputs 1 to 17 of the three viewing modules)
// through the frame's checked getters: the dimensions, and the arrays that a
// module reads, each checked to hold what the model addresses.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "common/gateway.hpp"
#include "demand/viewing_model.hpp"

namespace demand {

// Input names of viewing_utility and viewing_utility_parts, which read every
// input of the model (inputs 2, 9, 10 and 13 are not read).
inline constexpr std::initializer_list<const char*> viewing_model_input_names = {
    "channel_attribute_coef", "household_template", "normal_taste_weight",
    "channel_threshold", "draw_mixing_matrix", "household_attributes", "threshold_draw",
    "normal_draw", nullptr, nullptr, "market_channel_weight", "year_channel_weight",
    nullptr, "attribute_index_a", "attribute_index_b", "market_year", "utility_scale"};

struct ViewingDimensions {
  std::int32_t n_channels;    // rows of input 1
  std::int32_t n_households;  // columns of input 2
  std::int32_t n_markets;     // rows of input 15
  std::int64_t cells() const { return std::int64_t{n_channels} * n_households * n_markets; }
  std::int64_t household_values() const { return std::int64_t{n_markets} * n_households; }
};

inline ViewingDimensions viewing_dimensions(frame::Call& call) {
  const ViewingDimensions dims{call.rows(1), call.cols(2), call.rows(15)};
  if (dims.n_channels == 0)
    call.fail_input(1, frame::Reason::tooShort,
                    "has no rows, but the viewing model needs at least one channel "
                    "(the last is the reference channel)");
  return dims;
}

// The viewing inputs with the integer copies that back them.
struct CheckedViewingInputs {
  ViewingInputs in{};
  std::vector<std::int32_t> attribute_index_a, attribute_index_b, market_year;
};

// Reads the viewing inputs in input order. Every viewing module reads
// household_attributes (6), both weight tables (11, 12; neither is read with
// a single channel) and the integer-valued market inputs (14 to 16); the
// model's own inputs (1, 3 to 5, 7, 8, 17) only when `whole_model`.
inline void read_viewing_inputs(frame::Call& call, const ViewingDimensions& d,
                                bool whole_model, CheckedViewingInputs* out) {
  using std::int64_t;
  ViewingInputs& in = out->in;
  const int64_t n = d.n_channels;
  in.n_channels = d.n_channels;
  in.n_households = d.n_households;
  in.n_markets = d.n_markets;
  if (whole_model) {
    in.channel_attribute_coef = call.values(1, n * n_attributes, "n_channels x 7");
    in.normal_taste_weight = call.values(3, n, "n_channels");
    in.channel_threshold = call.values(4, n * n_threshold_cells, "n_channels x 8");
    in.draw_mixing_matrix = call.values(5, n * n, "n_channels x n_channels");
  }
  in.household_attributes = call.values(
      6, int64_t{attribute_extent_a} * attribute_extent_b * d.n_households * n_attributes,
      "210 x 110 x n_households x 7");
  if (whole_model) {
    in.threshold_draw = call.values(7, d.cells(), "n_channels x n_households x n_markets");
    in.normal_draw = call.values(8, d.cells(), "n_channels x n_households x n_markets");
  }
  if (n > 1) {
    in.market_channel_weight =
        call.values(11, int64_t{d.n_markets} * n, "n_markets x n_channels");
    in.year_channel_weight = call.values(12, n_years * (n - 1), "11 x (n_channels - 1)");
  }
  out->attribute_index_a =
      call.integers(14, d.n_markets, 1, attribute_extent_a, "attribute_index_a");
  out->attribute_index_b =
      call.integers(15, d.n_markets, 1, attribute_extent_b, "attribute_index_b");
  out->market_year = call.integers(16, d.n_markets, first_year, last_year, "market_year");
  in.attribute_index_a = out->attribute_index_a.data();
  in.attribute_index_b = out->attribute_index_b.data();
  in.market_year = out->market_year.data();
  if (whole_model) in.utility_scale = call.scalar(17);
}

}  // namespace demand
