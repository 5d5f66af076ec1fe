// E = meanutil_fixpoint_blocks(E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range,
//                              aggregate_range, aggregate_weight, obs1, obs2, ~)
#include "common/gateway.hpp"
#include "demand/meanutil_fixpoint_blocks.hpp"

const frame::ModuleInfo frame::module_info = {
    "meanutil_fixpoint_blocks",
    1,
    {"exp_mean_utility_start", "draw_factor_1a", "draw_factor_2a", "draw_factor_1b",
     "draw_factor_2b", nullptr, "denominator_base", "choice_set_range",
     "aggregate_range", "aggregate_weight", "observed_share_1", "observed_share_2",
     nullptr}};

void frame::gateway(Call& call) {
  const std::int32_t n_rows = call.rows(1);
  const std::int32_t n_draws = call.cols(2);
  const std::int64_t cells = std::int64_t{n_rows} * n_draws;

  const double* start = call.values(1, 2 * std::int64_t{n_rows}, "n_rows x 2");
  const double* f1a = call.values(2, cells, "n_rows x n_draws");
  const double* f2a = call.values(3, cells, "n_rows x n_draws");
  const double* f1b = call.values(4, cells, "n_rows x n_draws");
  const double* f2b = call.values(5, cells, "n_rows x n_draws");
  const double* base = call.values(7, cells, "n_rows x n_draws");
  const RowRangeTable choice_set_range = call.row_ranges(8, n_rows, n_rows);
  const RowRangeTable aggregate_range = call.row_ranges(9, n_rows, n_rows);
  const double* weight =
      call.values(10, aggregate_range.max_row(), "an entry for every row of aggregate_range");
  const double* obs1 = call.values(11, n_rows, "n_rows");
  const double* obs2 = call.values(12, n_rows, "n_rows");

  // Blocks are solved on different threads: they must not overlap, and the
  // rows of a block must name only rows of the same block.
  using Kind = demand::BlockFault::Kind;
  const demand::BlockFault fault =
      demand::find_block_fault(choice_set_range, aggregate_range, n_rows);
  if (fault.kind == Kind::overlap)
    call.fail_input(9, Reason::badBlocks,
                    "row %d starts the block of rows %d to %d, which overlaps the block of "
                    "rows %d to %d; blocks must not overlap",
                    fault.row, fault.named_first, fault.named_last, fault.block_first,
                    fault.block_last);
  if (fault.kind != Kind::none)
    call.fail_input(fault.kind == Kind::choice_set_outside ? 8 : 9, Reason::badBlocks,
                    "row %d names rows %d to %d, outside its block of rows %d to %d",
                    fault.row, fault.named_first, fault.named_last, fault.block_first,
                    fault.block_last);

  double* exp_mean_utility = call.matrix(n_rows, 2);

  const demand::FixpointReport report = demand::meanutil_fixpoint_blocks(
      exp_mean_utility, start, f1a, f2a, f1b, f2b, base, choice_set_range,
      aggregate_range, weight, obs1, obs2, n_rows, n_draws);

  if (report.capped)
    call.warn(Reason::notConverged,
              "%lld of %lld blocks stopped after %lld passes with a largest log change of "
              "%g (tolerance %g); their last iterates are returned",
              static_cast<long long>(report.capped), static_cast<long long>(report.blocks),
              static_cast<long long>(demand::kMaxPasses), report.last_change,
              demand::kFixpointTolerance);
  if (report.non_finite_rows)
    call.warn(Reason::nonFinite, "%lld of %d rows hold NaN or infinite values",
              static_cast<long long>(report.non_finite_rows), n_rows);
}
