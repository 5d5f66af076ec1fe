// Gateway side of the two share-inversion fixed points (meanutil_fixpoint and
// meanutil_fixpoint_blocks): their input names, the reading and checking of
// inputs 1 to 12, which both take in the same form, the creation of their
// one output and their warnings. Used only by the gateways in modules/.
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

// Reads and checks inputs 1 to 12 in input order.
inline FixpointInputs read_fixpoint_inputs(frame::Call& call) {
  FixpointInputs in;
  in.n_rows = call.rows(1);
  in.n_draws = call.cols(2);
  const std::int32_t n_rows = in.n_rows;
  const std::int64_t cells = std::int64_t{n_rows} * in.n_draws;

  in.exp_mean_utility_start = call.values(1, 2 * std::int64_t{n_rows}, "n_rows x 2");
  in.draw_factor_1a = call.values(2, cells, "n_rows x n_draws");
  in.draw_factor_2a = call.values(3, cells, "n_rows x n_draws");
  in.draw_factor_1b = call.values(4, cells, "n_rows x n_draws");
  in.draw_factor_2b = call.values(5, cells, "n_rows x n_draws");
  in.denominator_base = call.values(7, cells, "n_rows x n_draws");
  in.choice_set_range = call.row_ranges(8, n_rows, n_rows);
  in.aggregate_range = call.row_ranges(9, n_rows, n_rows);
  in.aggregate_weight = call.values(10, in.aggregate_range.max_row(),
                                    "an entry for every row of aggregate_range");
  in.observed_share_1 = call.values(11, n_rows, "n_rows");
  in.observed_share_2 = call.values(12, n_rows, "n_rows");
  return in;
}

// After the input checks: plans the call's memory (output 1 and the
// routine's work arrays of work_bytes) and creates output 1, E (n_rows x 2).
inline FixpointOutputs create_fixpoint_output(frame::Call& call, const FixpointInputs& in,
                                              std::int64_t work_bytes) {
  call.plan_memory({{in.n_rows, 2}}, work_bytes);
  FixpointOutputs out;
  out.exp_mean_utility = call.matrix(in.n_rows, 2);
  return out;
}

// The warning of both modules when the result holds NaN or infinite values.
inline void warn_non_finite_rows(frame::Call& call, const FixpointReport& report,
                                 std::int32_t n_rows) {
  if (report.non_finite_rows)
    call.warn(frame::Reason::nonFinite, "%lld of %d rows hold NaN or infinite values",
              static_cast<long long>(report.non_finite_rows), n_rows);
}

}  // namespace demand
