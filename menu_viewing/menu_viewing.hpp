#pragma once

#include <cstdint>

namespace menu {

// The inputs of menu_viewing, by module input number (inputs 6 and 8 are not
// read). Extents are column-major; P is the population, A or B.
struct MenuViewingInputs {
  std::int32_t n_channels = 0;                // columns of input 7
  std::int32_t n_rows_a = 0;                  // rows of input 4
  std::int32_t n_rows_b = 0;                  // rows of input 5
  std::int32_t n_bundles = 0;                 // rows of input 7
  const double* carriage = nullptr;           // n_channels x 4, carriage(k, f), input 1
  const double* shares_a = nullptr;           // n_rows_a x n_bundles x 3 or null, input 2
  const double* shares_b = nullptr;           // n_rows_b x n_bundles x 3, input 3
  const double* viewing_weights_a = nullptr;  // n_rows_a x max(50, n_channels), vw, input 4
  const double* viewing_weights_b = nullptr;  // n_rows_b x max(50, n_channels), vw, input 5
  const double* bundle_channels = nullptr;    // n_bundles x n_channels, input 7
};

struct MenuViewingOutputs {
  double* expected_viewing_a = nullptr;  // n_rows_a x n_channels, view, output 1
  double* expected_viewing_b = nullptr;  // n_rows_b x n_channels, view, output 2
};

// Expected viewing of every channel by every row under the bundle menu.
// With firm_set_P = (1, 3, 4) for population A and (2, 3, 4) for B,
//   c(k, j, s)  = carriage(k, firm_set_P(s)) x bundle_channels(j, k)
//   D(r, j, s)  = (sum over k of c(k, j, s) x vw(r, k)) + vw(r, 50)
//   view(r, k)  = sum over j, s of c(k, j, s) x vw(r, k) / D(r, j, s) x shares(r, j, s)
// expected_viewing_b is population B's view from shares_b; expected_viewing_a
// is population A's from shares_a, or NaN throughout when shares_a is null.
// With no bundles both outputs are left as they are (the gateway creates them
// as 0.0).
void menu_viewing(const MenuViewingInputs& in, const MenuViewingOutputs& out);

// Bytes of the work arrays that menu_viewing holds during a call.
std::int64_t menu_viewing_work_bytes(const MenuViewingInputs& in);

// Column of the viewing weights that holds the outside weight (1-based 50).
constexpr std::int32_t kOutsideWeightColumn = 50;

}  // namespace menu
