#pragma once

#include "channel_viewing/viewing_time.hpp"

namespace channel_viewing {

// Expected viewing time of every channel under the pick regime. Each row of a
// population chooses one of six offers, slab t = 3 (p - 1) + s: product 1 (its
// pick bundle) or product 2 (the whole carried bundle) of firm slot s, with
// channel terms
//   T(h, j, s)     = Y(h, j, s) P(h, j) C(j, f(s))   product 1
//   T(h, j, 3 + s) = P(h, j) C(j, f(s))              product 2 (no purchase factor)
// and the viewing-time kernel gives D, V and the mixed mean (viewing_time.hpp).
// Shares are (row, slot, product) arrays, read as rows x 6 with column = slab.
// Population A is computed first; its firm slots use carriage columns 1, 3, 4,
// population B's columns 2, 3, 4.
// Reads inputs 1 to 6, 8 and 9 (not focal_channel).
void pick_viewing(const ViewingTimeInputs& in, const ViewingTimeOutputs& out);

}  // namespace channel_viewing
