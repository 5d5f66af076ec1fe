// E = meanutil_fixpoint(E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range,
//                       aggregate_range, aggregate_weight, obs1, obs2, ~)
#include "common/gateway.hpp"
#include "demand/fixpoint_gateway.hpp"
#include "demand/meanutil_fixpoint.hpp"

// Solves for an n_rows x 2 matrix by repeated passes over all rows together, starting from input
// 1. The shared reader checks the inputs and supplies n_rows and n_draws, the output is created,
// and the solver fills it. Warnings come last, from the solver's report, so a run that stops at
// the pass limit still has its matrix filled.
const frame::ModuleInfo frame::module_info = {"meanutil_fixpoint", 1,
                                              demand::fixpoint_input_names};

void frame::gateway(Call& call) {
  const demand::FixpointInputs in = demand::read_fixpoint_inputs(call);
  const std::int32_t n_rows = in.n_rows;

  double* exp_mean_utility = call.matrix(n_rows, 2);

  const demand::FixpointReport report = demand::meanutil_fixpoint(
      exp_mean_utility, in.start, in.f1a, in.f2a, in.f1b, in.f2b, in.base,
      in.choice_set_range, in.aggregate_range, in.weight, in.obs1, in.obs2, n_rows,
      in.n_draws);

  if (report.capped)
    call.warn(Reason::notConverged,
              "stopped after %lld passes with a largest log change of %g (tolerance %g)",
              static_cast<long long>(report.passes), report.last_change,
              demand::kFixpointTolerance);
  demand::warn_non_finite_rows(call, report, n_rows);
}
