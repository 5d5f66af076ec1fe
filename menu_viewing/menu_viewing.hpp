#pragma once

#include <cstdint>

namespace menu {

// Expected viewing of every channel by every row under the bundle menu.
// With firm_set_P = (1, 3, 4) for population A and (2, 3, 4) for B,
//   c(k, j, s)  = carriage(k, firm_set_P(s)) x bundle_channels(j, k)
//   D(r, j, s)  = (sum over k of c(k, j, s) x vw(r, k)) + vw(r, 50)
//   view(r, k)  = sum over j, s of c(k, j, s) x vw(r, k) / D(r, j, s) x shares(r, j, s)
// expected_viewing_b is population B's view from shares_b; expected_viewing_a
// is population A's from shares_a, or NaN throughout when shares_a is null.
// With no bundles both outputs are 0.0.
void menu_viewing(
    double* expected_viewing_a,       // n_rows_a x n_channels, output 1
    double* expected_viewing_b,       // n_rows_b x n_channels, output 2
    const double* carriage,           // n_channels x 4, input 1
    const double* shares_a,           // n_rows_a x n_bundles x 3 or null, input 2
    const double* shares_b,           // n_rows_b x n_bundles x 3, input 3
    const double* viewing_weights_a,  // n_rows_a x max(50, n_channels), input 4
    const double* viewing_weights_b,  // n_rows_b x max(50, n_channels), input 5
    const double* bundle_channels,    // n_bundles x n_channels, input 7
    std::int32_t n_channels,
    std::int32_t n_rows_a,
    std::int32_t n_rows_b,
    std::int32_t n_bundles);

// Column of the viewing weights that holds the outside weight (1-based 50).
constexpr std::int32_t kOutsideWeightColumn = 50;

}  // namespace menu
