// The market structure that the profit, channel-viewing and bundle-menu
// modules share (fixed, not configurable):
//   firm f = 1..4, the four distributors (column f of carriage and
//   channel_fees, entry f of firm_constants and profit_by_firm);
//   population A (n_rows_a rows) is served by firm_set_a = (1, 3, 4),
//   population B (n_rows_b rows) by firm_set_b = (2, 3, 4);
//   firm slot s = 1..3, the position of a firm in its population's set. Every
//   per-row share, purchase and profit array is indexed by slot, never by
//   firm number.
// And the nest parameter lambda of the offers that nest a distributor's
// products (pick and itemized regimes).
#pragma once

#include <cstddef>
#include <cstdint>

namespace market {

inline constexpr int kFirms = 4;
inline constexpr int kSlots = 3;

enum class Population { a, b };

// firm_set_a = (1, 3, 4) and firm_set_b = (2, 3, 4), firm numbers 1..4.
inline constexpr std::int32_t firm_set_a[kSlots] = {1, 3, 4};
inline constexpr std::int32_t firm_set_b[kSlots] = {2, 3, 4};

// f_s: the firm (1..4) in slot s (1..3) of population p.
constexpr std::int32_t firm_in_slot(Population p, int slot) {
  return p == Population::a ? firm_set_a[slot - 1] : firm_set_b[slot - 1];
}

// 0-based column of f_s in the n_channels x 4 tables, for slot index
// s0 = s - 1 (0..2).
constexpr std::ptrdiff_t firm_column(Population p, int s0) {
  return firm_in_slot(p, s0 + 1) - 1;
}

// lambda = 0.3, and the factor 1 / lambda by which nested utilities are
// scaled: the double nearest 1 / 0.3, 3.3333333333333335.
inline constexpr double kNestLambda = 0.3;
inline constexpr double kInverseNestLambda = 1.0 / kNestLambda;

}  // namespace market
