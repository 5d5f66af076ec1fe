// What the distributor-profit modules share: their common inputs and
// outputs, the rule that turns row profits into distributor profits, the
// reversed profit of the chosen distributor, the fee-revenue rule and its
// switch, and the regime test. Host-free; the gateway side is
// earnings/profit_gateway.hpp. The market structure (firms 1..4, the firm
// sets of populations A and B, slots 1..3) is common/market.hpp: firm f is
// column f of carriage and channel_fees, entry f of firm_constants and
// profit_by_firm, and its prices are input f + 1; every per-row share,
// purchase and profit array is indexed by slot, never by firm number.
#pragma once

#include <cstddef>
#include <cstdint>

#include "common/integer.hpp"
#include "common/market.hpp"

namespace earnings {

// The common inputs 1 to 17 of every profit module, by input number (input
// 13 is regime_code, read only by the gateway, except in pick_earnings).
// Extents are column-major; module-specific inputs follow in each module's
// own struct, which extends this one.
struct ProfitInputs {
  std::int32_t n_channels = 0;                   // rows of input 11
  std::int32_t n_rows_a = 0;                     // rows of input 7
  std::int32_t n_rows_b = 0;                     // rows of input 9
  std::int32_t chosen_firm = 0;                  // 1..4, input 1 truncated
  const double* firm_prices[market::kFirms] = {};  // inputs 2..5, firm f at [f - 1]; values by module
  const double* carriage = nullptr;              // n_channels x 4, input 6
  const double* price_coef_a = nullptr;          // n_rows_a, input 7
  const double* channel_utility_a = nullptr;     // n_rows_a x n_channels (single_earnings:
                                                 //   n_channels x n_rows_a), input 8; not in presummed
  const double* price_coef_b = nullptr;          // n_rows_b, input 9
  const double* channel_utility_b = nullptr;     // as input 8, population B, input 10
  const double* channel_fees = nullptr;          // n_channels x 4, input 11
  double outer_scale = 0.0;                      // input 12
  const double* population_weights = nullptr;    // 2, input 14
  double fee_revenue_switch = 0.0;               // input 15
  const double* firm_constants = nullptr;        // 4, input 16 (pick_earnings: input 13)
  const double* outside_term = nullptr;          // max(n_rows_a, n_rows_b), input 17
                                                 //   (not in pick_earnings)
};

// The outputs that every profit module creates; the shares' extents are
// each module's (its header says them).
struct ProfitOutputs {
  double* neg_chosen_profit = nullptr;    // 1, output 1
  double* profit_by_firm = nullptr;       // 4, output 2
  double* shares_a = nullptr;             // n_rows_a x ..., output 3
  double* shares_b = nullptr;             // n_rows_b x ..., output 4
  double* channel_fee_revenue = nullptr;  // n_channels, the last output
};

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
void row_earnings_totals(const ProfitInputs& in,
                         const ProfitOutputs& out,       // outputs 1, 2 and the last
                         const double* row_profit_a,     // n_rows_a x 3
                         const double* row_profit_b,     // n_rows_b x 3
                         const double* fee_payments_a,   // n_channels per row, n_rows_a rows
                         const double* fee_payments_b,   // n_channels per row, n_rows_b rows
                         bool fees_on);

}  // namespace earnings
