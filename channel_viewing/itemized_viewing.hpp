#pragma once

#include "channel_viewing/viewing_time.hpp"

namespace channel_viewing {

// Expected viewing time of every channel under the itemized regime without a
// focal channel. Each row chooses the offer of one of its three firm slots,
// slab t = s, which holds exactly the channels it buys there:
//   T(h, j, s) = Y(h, j, s) P(h, j)   (no carriage factor)
// and the viewing-time kernel gives D, V and the mixed mean (viewing_time.hpp),
// one row at a time. Both populations' rows run in one region of 12 threads,
// in chunks of 50 rows.
// Reads inputs 1 to 6 and 8 (not carriage or focal_channel); shares are
// n_rows x 3 (row, slot).
void itemized_viewing(const ViewingTimeInputs& in, const ViewingTimeOutputs& out);

}  // namespace channel_viewing
