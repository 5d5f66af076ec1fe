// E = meanutil_fixpoint(E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range,
//                       aggregate_range, aggregate_weight, obs1, obs2, ~)
#include "common/gateway.hpp"
#include "demand/fixpoint_gateway.hpp"
#include "demand/meanutil_fixpoint.hpp"

// Runs a fixed-point solve and turns its report into warnings. Inputs are read first because their
// sizes feed both the work-memory figure and the output.
const frame::ModuleInfo frame::module_info = {"meanutil_fixpoint", 1,
                                              demand::fixpoint_input_names};

void frame::gateway(Call& call) {
  const demand::FixpointInputs in = demand::read_fixpoint_inputs(call);
  const demand::FixpointOutputs out =
      demand::create_fixpoint_output(call, in, demand::meanutil_fixpoint_work_bytes(in));

  const demand::FixpointReport report = demand::meanutil_fixpoint(in, out);

  // Reaching the pass limit is a warning, not a failure: the output was created before the solve,
  // and the row check below still runs.
  if (report.capped)
    call.warn(Reason::notConverged,
              "stopped after %lld passes with a largest log change of %g (tolerance %g)",
              static_cast<long long>(report.passes), report.last_change,
              demand::kFixpointTolerance);
  demand::warn_non_finite_rows(call, report, in.n_rows);
}
