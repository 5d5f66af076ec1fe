// [P, Q] = share_derivs(c, draw_factor, draw_share, choice_set_range, ~)
#include "common/gateway.hpp"
#include "demand/share_derivs.hpp"

const frame::ModuleInfo frame::module_info = {
    "share_derivs",
    2,
    {"scaling_coefficient", "draw_factor", "draw_share", "choice_set_range", nullptr}};

void frame::gateway(Call& call) {
  demand::ShareDerivInputs in;
  in.n_rows = call.rows(3);
  in.n_draws = call.cols(3);
  const std::int64_t cells = std::int64_t{in.n_rows} * in.n_draws;

  // The coefficient multiplies the draw terms, so it is read only when there
  // are draws.
  if (in.n_draws > 0) in.scaling_coefficient = call.values(1, 1, "a scalar");
  in.draw_factor = call.values(2, cells, "n_rows x n_draws");
  in.draw_share = call.values(3, cells, "n_rows x n_draws");
  in.choice_set_range = call.row_ranges(4, in.n_rows, in.n_rows);

  // The routine's work arrays are the panels of its largest choice set, at
  // most three times draw_share: not planned here.
  call.plan_memory({{in.n_rows, in.n_rows}, {in.n_rows, in.n_rows}});
  demand::ShareDerivOutputs out;
  out.share_derivative_utility = call.matrix(in.n_rows, in.n_rows);
  out.share_derivative_scaled = call.matrix(in.n_rows, in.n_rows);

  demand::share_derivs(in, out);
}
