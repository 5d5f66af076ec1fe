// A share system that owns its arrays and hands the fixed points their
// inputs: the unit tests and the benchmarks fill the arrays, inputs() points
// FixpointInputs at them field by field.
#pragma once

#include <cstdint>
#include <vector>

#include "common/row_ranges.hpp"
#include "demand/fixpoint.hpp"

namespace test_support {

struct FixpointProblem {
  std::int32_t n_rows = 0, n_draws = 0;
  // E0 is n_rows x 2; f1a, f2a, f1b, f2b and base are n_rows x n_draws;
  // w, obs1 and obs2 one value per row.
  std::vector<double> E0, f1a, f2a, f1b, f2b, base, w, obs1, obs2;
  frame::RowRangeTable choice_sets, aggregates;

  demand::FixpointInputs inputs() const {
    demand::FixpointInputs in;
    in.n_rows = n_rows;
    in.n_draws = n_draws;
    in.exp_mean_utility_start = E0.data();
    in.draw_factor_1a = f1a.data();
    in.draw_factor_2a = f2a.data();
    in.draw_factor_1b = f1b.data();
    in.draw_factor_2b = f2b.data();
    in.denominator_base = base.data();
    in.choice_set_range = choice_sets;
    in.aggregate_range = aggregates;
    in.aggregate_weight = w.data();
    in.observed_share_1 = obs1.data();
    in.observed_share_2 = obs2.data();
    return in;
  }
};

}  // namespace test_support
