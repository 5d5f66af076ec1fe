// [P, Q] = share_derivs(c, draw_factor, draw_share, choice_set_range, ~)
#include "common/gateway.hpp"
#include "demand/share_derivs.hpp"

const frame::ModuleInfo frame::module_info = {
    "share_derivs",
    2,
    {"scaling_coefficient", "draw_factor", "draw_share", "choice_set_range", nullptr}};

void frame::gateway(Call& call) {
  const std::int32_t n_rows = call.rows(3);
  const std::int32_t n_draws = call.cols(3);
  const std::int64_t cells = std::int64_t{n_rows} * n_draws;

  // The coefficient multiplies the draw terms, so it is read only when there
  // are draws.
  const double* c = n_draws > 0 ? call.values(1, 1, "a scalar") : nullptr;
  const double* draw_factor = call.values(2, cells, "n_rows x n_draws");
  const double* draw_share = call.values(3, cells, "n_rows x n_draws");
  const RowRangeTable choice_set_range = call.row_ranges(4, n_rows, n_rows);

  double* plain = call.matrix(n_rows, n_rows);
  double* scaled = call.matrix(n_rows, n_rows);

  demand::share_derivs(plain, scaled, c, draw_factor, draw_share, choice_set_range,
                       n_rows, n_draws);
}
