/*
 * Reduces the per-row profits and fee payments of both populations to profit per firm, the chosen
 * firm's reversed profit and fee revenue per channel. Rows are summed within each population
 * first, and the population weights are applied only to those sums. row_earnings_totals runs this
 * chain; sum_row_fee_payments stands outside it and serves the column-major layout. Results go
 * into arrays the caller provides.
 */
#include "earnings/profit_common.hpp"

#include <cstddef>

#include "common/parallel.hpp"
#include "common/simd.hpp"
#include "common/work.hpp"

namespace earnings {

void sum_row_profit(const double* row_profit, std::int32_t n_rows, double* slot_sum) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  for (int s = 0; s < market::kSlots; ++s) {
    // Slots lie one after another: with 100 rows, s = 2 starts at entry 200.
    slot_sum[s] = frame::ordered_sum(row_profit + s * rows, rows);
  }
}

void aggregate_profit_by_firm(const double* slot_sum_a, const double* slot_sum_b,
                              const double* population_weights, double* profit_by_firm) {
  const double w1 = population_weights[0];
  const double w2 = population_weights[1];
  // Slots 1..3 are firms 1, 3, 4 in A and 2, 3, 4 in B, so firms 1 and 2 take a single term.
  // Weights 0.6 and 0.4 with sums (10, 20, 30) and (5, 15, 25) give 6, 2, 18 and 28.
  profit_by_firm[0] = w1 * slot_sum_a[0];                     // w(1) SA(1)
  profit_by_firm[1] = w2 * slot_sum_b[0];                     // w(2) SB(1)
  profit_by_firm[2] = w1 * slot_sum_a[1] + w2 * slot_sum_b[1];  // w(1) SA(2) + w(2) SB(2)
  profit_by_firm[3] = w1 * slot_sum_a[2] + w2 * slot_sum_b[2];  // w(1) SA(3) + w(2) SB(3)
}

void sum_row_fee_payments(const double* row_fee_payments, std::int32_t n_rows,
                          std::int32_t n_channels, double* channel_sum) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);
  // Each channel's sum is its own, in the fixed lane order, whichever thread
  // takes it; the channels are shared out when the rows are many.
  frame::parallel_for_static(
      channels,
      [&](std::int64_t k) {
        channel_sum[k] = frame::ordered_sum(row_fee_payments + k * rows, rows);
      },
      frame::LoopWork{frame::LoopKind::streaming, rows * channels});
}

void sum_fee_payment_rows(const double* row_fee_payments, std::int32_t n_rows,
                          std::int32_t n_channels, double* channel_sum) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);
  // The loop below accumulates, so the sums must start at zero; with no rows they stay 0.0.
  for (std::ptrdiff_t k = 0; k < channels; ++k) channel_sum[k] = 0.0;
  // Rows are outermost to read memory in sequence. Plain row order can round differently from the
  // lane order of sum_row_fee_payments.
  for (std::ptrdiff_t i = 0; i < rows; ++i) {
    const double* row = row_fee_payments + i * channels;
    for (std::ptrdiff_t k = 0; k < channels; ++k) channel_sum[k] += row[k];
  }
}

void combine_fee_revenue(const double* channel_sum_a, const double* channel_sum_b,
                         const double* population_weights, std::int32_t n_channels,
                         double* channel_fee_revenue) {
  const double w1 = population_weights[0];
  const double w2 = population_weights[1];
  const std::ptrdiff_t channels = frame::extent(n_channels);
  for (std::ptrdiff_t k = 0; k < channels; ++k)
    channel_fee_revenue[k] = w1 * channel_sum_a[k] + w2 * channel_sum_b[k];  // w(1) FA + w(2) FB
}

void row_earnings_totals(const ProfitInputs& in, const ProfitOutputs& out,
                         const double* row_profit_a, const double* row_profit_b,
                         const double* fee_payments_a, const double* fee_payments_b,
                         bool fees_on) {
  double slot_sum_a[market::kSlots], slot_sum_b[market::kSlots];
  sum_row_profit(row_profit_a, in.n_rows_a, slot_sum_a);
  sum_row_profit(row_profit_b, in.n_rows_b, slot_sum_b);
  aggregate_profit_by_firm(slot_sum_a, slot_sum_b, in.population_weights, out.profit_by_firm);
  // Must follow the aggregation, whose result it reads: chosen_firm 3 with a profit of 18 gives
  // -18.
  out.neg_chosen_profit[0] = neg_chosen_profit(out.profit_by_firm, in.chosen_firm);

  // With fees off, the payment pointers are not read, so pick_earnings can pass zero-length
  // arrays, and channel_fee_revenue is left untouched.
  if (!fees_on) return;
  const std::ptrdiff_t channels = frame::extent(in.n_channels);
  frame::WorkArray<double> channel_sum_a(channels), channel_sum_b(channels);
  sum_fee_payment_rows(fee_payments_a, in.n_rows_a, in.n_channels, channel_sum_a.data());
  sum_fee_payment_rows(fee_payments_b, in.n_rows_b, in.n_channels, channel_sum_b.data());
  combine_fee_revenue(channel_sum_a.data(), channel_sum_b.data(), in.population_weights,
                      in.n_channels, out.channel_fee_revenue);
}

}  // namespace earnings
