// E = meanutil_fixpoint_blocks(E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range,
//                              aggregate_range, aggregate_weight, obs1, obs2, ~)
#include "common/gateway.hpp"
#include "demand/fixpoint_gateway.hpp"
#include "demand/meanutil_fixpoint_blocks.hpp"

// Solves the fixed point block by block, after proving that the blocks are independent. The two
// range inputs are tested before the output is created or the solver starts, so a bad layout ends
// in an input error instead of threads working on each other's rows. The solver's report then
// becomes warnings.
const frame::ModuleInfo frame::module_info = {"meanutil_fixpoint_blocks", 1,
                                              demand::fixpoint_input_names};

void frame::gateway(Call& call) {
  const demand::FixpointInputs in = demand::read_fixpoint_inputs(call);

  // Blocks are solved on different threads: they must not overlap, and the
  // rows of a block must name only rows of the same block.
  using Kind = demand::BlockFault::Kind;
  const demand::BlockFault fault =
      demand::find_block_fault(in.choice_set_range, in.aggregate_range, in.n_rows);
  if (fault.kind == Kind::overlap)
    call.fail_input(9, Reason::badBlocks,
                    "row %d starts the block of rows %d to %d, which overlaps the block of "
                    "rows %d to %d; blocks must not overlap",
                    fault.row, fault.named_first, fault.named_last, fault.block_first,
                    fault.block_last);
  // Example: in a block of rows 1 to 5, row 3 with a choice set of rows 4 to 7 is reported against
  // input 8; the other remaining kind is reported against input 9.
  if (fault.kind != Kind::none)
    call.fail_input(fault.kind == Kind::choice_set_outside ? 8 : 9, Reason::badBlocks,
                    "row %d names rows %d to %d, outside its block of rows %d to %d",
                    fault.row, fault.named_first, fault.named_last, fault.block_first,
                    fault.block_last);

  const demand::FixpointOutputs out = demand::create_fixpoint_output(
      call, in, demand::meanutil_fixpoint_blocks_work_bytes(in));

  const demand::FixpointReport report = demand::meanutil_fixpoint_blocks(in, out);

  // Here capped is a count of blocks, so one slow block is enough to warn. The pass number printed
  // is the shared limit kMaxPasses.
  if (report.capped)
    call.warn(Reason::notConverged,
              "%lld of %lld blocks stopped after %lld passes with a largest log change of "
              "%g (tolerance %g); their last iterates are returned",
              static_cast<long long>(report.capped), static_cast<long long>(report.blocks),
              static_cast<long long>(demand::kMaxPasses), report.last_change,
              demand::kFixpointTolerance);
  demand::warn_non_finite_rows(call, report, in.n_rows);
}
