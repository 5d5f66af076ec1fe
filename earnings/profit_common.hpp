// What the distributor-profit modules share: the market structure, the rule
// that turns row profits into distributor profits, the reversed profit of the
// chosen distributor, the fee-revenue rule and its switch, and the regime
// test. Host-free; the gateway side is earnings/profit_gateway.hpp.
//
// Market structure (fixed, not configurable):
//   firm f = 1..4, the four distributors (column f of carriage and
//   channel_fees, entry f of firm_constants and profit_by_firm; its prices
//   are input f + 1);
//   population A (n_rows_a rows) is served by firm_set_a = (1, 3, 4),
//   population B (n_rows_b rows) by firm_set_b = (2, 3, 4);
//   firm slot s = 1..3, the position of a firm in its population's set. Every
//   per-row share, purchase and profit array is indexed by slot, never by
//   firm number.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/integer.hpp"

namespace earnings {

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

// Regime codes: single_earnings computes only when regime_code is exactly
// 1.0, itemized_earnings_focal only when it is exactly 4.0; any other value,
// NaN included, leaves every output as created (zeros).
inline constexpr double kSingleBundleRegime = 1.0;
inline constexpr double kItemizedRegime = 4.0;

inline bool regime_matches(double regime_code, double expected) noexcept {
  return frame::flag_is(regime_code, expected);
}

// fee_revenue_switch: channel fee revenue only when exactly 1.0.
inline bool fee_revenue_on(double fee_revenue_switch) noexcept {
  return frame::flag_is(fee_revenue_switch, 1.0);
}

// Row sums of a rows x 3 row_profit array (column-major, slot s in column
// s): slot_sum[s] = sum over i of row_profit(i, s), by frame::ordered_sum.
void sum_row_profit(const double* row_profit,  // n_rows x 3
                    std::int32_t n_rows,
                    double* slot_sum);  // 3

// aggregate_profit_by_firm, from each population's row sums by slot
// (w = population_weights, population A's term first):
//   profit(1) = w(1) SA(1)
//   profit(2) = w(2) SB(1)
//   profit(3) = w(1) SA(2) + w(2) SB(2)
//   profit(4) = w(1) SA(3) + w(2) SB(3)
void aggregate_profit_by_firm(const double* slot_sum_a,          // 3, row sums of A
                              const double* slot_sum_b,          // 3, row sums of B
                              const double* population_weights,  // 2, input 14
                              double* profit_by_firm);           // 4, output 2

// neg_chosen_profit = 0.0 - profit_by_firm(c), c = truncated chosen_firm in
// 1..4 (checked by the gateway). A profit of 0.0 gives +0.0.
inline double neg_chosen_profit(const double* profit_by_firm,  // 4, output 2
                                std::int32_t chosen_firm) noexcept {
  return 0.0 - profit_by_firm[chosen_firm - 1];
}

// Row sums of a rows x n_channels row_fee_payments array (column-major):
// channel_sum[k] = sum over i of row_fee_payments(i, k), by frame::ordered_sum.
void sum_row_fee_payments(const double* row_fee_payments,  // n_rows x n_channels
                          std::int32_t n_rows,
                          std::int32_t n_channels,
                          double* channel_sum);  // n_channels

// The same sums from a work array that holds each row's payments
// contiguously (entry (i, k) at i n_channels + k), rows added in order.
void sum_fee_payment_rows(const double* row_fee_payments,  // n_channels per row, n_rows rows
                          std::int32_t n_rows,
                          std::int32_t n_channels,
                          double* channel_sum);  // n_channels

// channel_fee_revenue(k) = w(1) FA(k) + w(2) FB(k), population A's term
// first, from each population's row sums of row_fee_payments. Only called
// when fee_revenue_switch is on; otherwise the output keeps its zeros.
void combine_fee_revenue(const double* channel_sum_a,       // n_channels
                         const double* channel_sum_b,       // n_channels
                         const double* population_weights,  // 2, input 14
                         std::int32_t n_channels,
                         double* channel_fee_revenue);  // n_channels, last output

// The totals of a module whose row loops leave, for each population, the row
// profits (rows x 3, slot s in column s) and, with fee revenue on, each
// row's fee payments contiguously (n_channels per row): the row sums
// (sum_row_profit, sum_fee_payment_rows), profit_by_firm, neg_chosen_profit
// and, only when fees_on, channel_fee_revenue. On the calling thread.
void row_earnings_totals(double* neg_chosen_profit,         // 1, output 1
                         double* profit_by_firm,            // 4, output 2
                         double* channel_fee_revenue,       // n_channels, last output
                         const double* row_profit_a,        // n_rows_a x 3
                         const double* row_profit_b,        // n_rows_b x 3
                         const double* fee_payments_a,      // n_channels per row, n_rows_a rows
                         const double* fee_payments_b,      // n_channels per row, n_rows_b rows
                         std::int32_t chosen_firm,          // 1..4, input 1 truncated
                         const double* population_weights,  // 2, input 14
                         bool fees_on,
                         std::int32_t n_channels,
                         std::int32_t n_rows_a,
                         std::int32_t n_rows_b);

}  // namespace earnings
