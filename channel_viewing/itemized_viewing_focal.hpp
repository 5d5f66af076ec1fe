#pragma once

#include "channel_viewing/viewing_time.hpp"

namespace channel_viewing {

// Expected viewing time of every channel under the itemized regime with a
// focal channel K. Each row chooses one of six offers, slab t = 3 (p - 1) + s:
// product 1 (the channels it buys without K) or product 2 (the same with K)
// of firm slot s, with channel terms
//   j != K:  T(h, j, s) = T(h, j, 3 + s) = Y(h, j, s) P(h, j) C(j, f(s))
//   j == K:  T(h, K, s) = 0,  T(h, K, 3 + s) = P(h, K) C(K, f(s))
// A K outside 1..n_channels matches no channel. The viewing-time kernel gives
// D, V and the mixed mean (viewing_time.hpp).
// Reads inputs 1 to 6, 8, 9 and 10; shares are n_rows x 3 x 2 (row, slot,
// product).
void itemized_viewing_focal(const ViewingTimeInputs& in, const ViewingTimeOutputs& out);

}  // namespace channel_viewing
