// Gateway side of the viewing-time modules: their dimensions and the inputs
// they all read (1 to 6 and 8), with their checks. Used only by the gateways
// in modules/; compute routines see plain views.
//
//    1 viewing_weights_b   n_rows_b x (n_channels + 1) (its row count is n_rows_b)
//    2 viewing_weights_a   n_rows_a x (n_channels + 1) (its row and column
//                          counts give n_rows_a and n_channels)
//    3 purchase_b          n_rows_b x n_channels x 3
//    4 purchase_a          n_rows_a x n_channels x 3
//    5 shares_b            n_rows_b x 3 x 2 (six offers) or n_rows_b x 3 (three)
//    6 shares_a            as input 5, population A
//    7                     not read
//    8 population_weights  2 values
// Module inputs from 9 on (carriage, focal_channel) are read by the gateway
// after these.
#pragma once

#include <cstdint>

#include "channel_viewing/viewing_time.hpp"
#include "common/gateway.hpp"

namespace channel_viewing {

// Reads inputs 1 to 6 and 8 in input order into the fields of the same input
// numbers (ViewingTimeInputs, viewing_time.hpp), leaving carriage and
// focal_channel to the gateway; n_slabs is the number of offers a row chooses
// from (kPairSlabs or kSlotSlabs), the columns of the shares.
inline ViewingTimeInputs read_viewing_time_inputs(frame::Call& call, int n_slabs) {
  ViewingTimeInputs in;
  in.n_rows_b = call.rows(1);
  in.n_rows_a = call.rows(2);
  const std::int32_t columns = call.cols(2);
  if (columns < 1)
    call.fail_input(2, frame::Reason::tooShort,
                    "must have n_channels + 1 columns (the last the outside weight), but has none");
  in.n_channels = columns - 1;
  const std::int64_t row_values_b = std::int64_t{in.n_rows_b} * in.n_channels;
  const std::int64_t row_values_a = std::int64_t{in.n_rows_a} * in.n_channels;
  const bool pairs = n_slabs == kPairSlabs;

  in.viewing_weights_b =
      call.values(1, row_values_b + in.n_rows_b, "n_rows_b x (n_channels + 1)");
  in.viewing_weights_a =
      call.values(2, row_values_a + in.n_rows_a, "n_rows_a x (n_channels + 1)");
  in.purchase_b = call.values(3, 3 * row_values_b, "n_rows_b x n_channels x 3");
  in.purchase_a = call.values(4, 3 * row_values_a, "n_rows_a x n_channels x 3");
  in.shares_b = call.values(5, n_slabs * std::int64_t{in.n_rows_b},
                            pairs ? "n_rows_b x 3 x 2" : "n_rows_b x 3");
  in.shares_a = call.values(6, n_slabs * std::int64_t{in.n_rows_a},
                            pairs ? "n_rows_a x 3 x 2" : "n_rows_a x 3");
  in.population_weights = call.values(8, 2, "the weights of populations A and B");
  return in;
}

}  // namespace channel_viewing
