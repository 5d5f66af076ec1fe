// Gateway side of the two share-inversion fixed points (meanutil_fixpoint and
// meanutil_fixpoint_blocks): their input names and the reading and checking
// of inputs 1 to 12, which both take in the same form. Used only by the
// gateways in modules/.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "common/gateway.hpp"
#include "demand/fixpoint.hpp"

namespace demand {

// Input names in call order (inputs 6 and 13 are not read).
inline constexpr std::initializer_list<const char*> fixpoint_input_names = {
    "exp_mean_utility_start", "draw_factor_1a", "draw_factor_2a", "draw_factor_1b",
    "draw_factor_2b", nullptr, "denominator_base", "choice_set_range",
    "aggregate_range", "aggregate_weight", "observed_share_1", "observed_share_2",
    nullptr};

struct FixpointInputs {
  std::int32_t n_rows = 0;                    // rows of input 1
  std::int32_t n_draws = 0;                   // columns of input 2
  const double* start = nullptr;              // n_rows x 2, input 1
  const double* f1a = nullptr;                // n_rows x n_draws, input 2
  const double* f2a = nullptr;                // n_rows x n_draws, input 3
  const double* f1b = nullptr;                // n_rows x n_draws, input 4
  const double* f2b = nullptr;                // n_rows x n_draws, input 5
  const double* base = nullptr;               // n_rows x n_draws, input 7
  frame::RowRangeTable choice_set_range;      // n_rows ranges, input 8
  frame::RowRangeTable aggregate_range;       // n_rows ranges, input 9
  const double* weight = nullptr;             // up to the largest aggregate row, input 10
  const double* obs1 = nullptr;               // n_rows, input 11
  const double* obs2 = nullptr;               // n_rows, input 12
};

// Reads and checks inputs 1 to 12 in input order.
inline FixpointInputs read_fixpoint_inputs(frame::Call& call) {
  FixpointInputs in;
  in.n_rows = call.rows(1);
  in.n_draws = call.cols(2);
  const std::int32_t n_rows = in.n_rows;
  const std::int64_t cells = std::int64_t{n_rows} * in.n_draws;

  in.start = call.values(1, 2 * std::int64_t{n_rows}, "n_rows x 2");
  in.f1a = call.values(2, cells, "n_rows x n_draws");
  in.f2a = call.values(3, cells, "n_rows x n_draws");
  in.f1b = call.values(4, cells, "n_rows x n_draws");
  in.f2b = call.values(5, cells, "n_rows x n_draws");
  in.base = call.values(7, cells, "n_rows x n_draws");
  in.choice_set_range = call.row_ranges(8, n_rows, n_rows);
  in.aggregate_range = call.row_ranges(9, n_rows, n_rows);
  in.weight = call.values(10, in.aggregate_range.max_row(),
                          "an entry for every row of aggregate_range");
  in.obs1 = call.values(11, n_rows, "n_rows");
  in.obs2 = call.values(12, n_rows, "n_rows");
  return in;
}

// The warning of both modules when the result holds NaN or infinite values.
inline void warn_non_finite_rows(frame::Call& call, const FixpointReport& report,
                                 std::int32_t n_rows) {
  if (report.non_finite_rows)
    call.warn(frame::Reason::nonFinite, "%lld of %d rows hold NaN or infinite values",
              static_cast<long long>(report.non_finite_rows), n_rows);
}

}  // namespace demand
