#include "earnings/pick_earnings.hpp"

#include <algorithm>
#include <cstddef>

#include "common/parallel.hpp"
#include "common/simd.hpp"
#include "common/vector_math.hpp"
#include "common/work.hpp"
#include "earnings/profit_common.hpp"

namespace earnings {

using market::kFirms;
using market::kInverseNestLambda;  // 1 / lambda, applied by multiplication
using market::kNestLambda;         // lambda
using market::kSlots;
using market::Population;

namespace {

constexpr int kRowBlock = 128;  // rows whose channel values are summed and picked together

// What is shared by both populations in one call.
struct PickCall {
  std::ptrdiff_t channels;
  std::ptrdiff_t list_rows;           // n_rows_a: leading extent of pick_membership
  const double* prices[kFirms];       // pick_price, carried_price of each firm
  const double* carriage;             // n_channels x 4
  const double* channel_fees;         // n_channels x 4
  const double* firm_constants;       // 4
  double inv_scale;                   // q = 1 / outer_scale
  const std::int32_t* pick_index;     // 15 x 4 x n_rows_a, one row's lists contiguous
  const double* pick_membership;      // n_rows_a x n_channels x 4
  double carried_fee_cost[kFirms];    // sum_c fee(c, f) T(c, f)
  bool fees_on;
};

struct PickPopulation {
  Population which;
  std::ptrdiff_t rows;
  const double* price_coef;       // rows
  const double* channel_utility;  // rows x n_channels
  double* shares;                 // rows x 2 x 3 (output)
  double* row_profit;             // rows x 3 (work)
  double* row_fee_payments;       // rows x n_channels, one row contiguous (work)
};

// L(r, k, f) for 0-based r, k and firm column f: a channel number 1..n_channels.
inline std::int32_t listed(const PickCall& call, std::ptrdiff_t r, int k, std::ptrdiff_t f) {
  return call.pick_index[k + kPickSize * (f + kFirms * r)];
}

// Shares of one population, block by block of rows: the carried-bundle sums
// of a block go channel by channel over the block's contiguous column
// segments (all three slots from one read), which also brings the block's
// channel values into cache for the pick sums that address them by list.
void population_shares(const PickCall& call, const PickPopulation& pop) {
  const std::ptrdiff_t rows = pop.rows;
  const std::ptrdiff_t channels = call.channels;
  if (rows == 0) return;
  const double* T[kSlots];
  double pick_price[kSlots], carried_price[kSlots], xi[kSlots];
  for (int s = 0; s < kSlots; ++s) {
    const std::ptrdiff_t f = market::firm_column(pop.which, s);
    T[s] = call.carriage + f * channels;
    pick_price[s] = call.prices[f][0];
    carried_price[s] = call.prices[f][1];
    xi[s] = call.firm_constants[f];
  }
  double carried[kSlots][kRowBlock];
  double e1[kSlots][kRowBlock], e2[kSlots][kRowBlock];
  double prob_1[kSlots][kRowBlock], prob_2[kSlots][kRowBlock], nest[kSlots][kRowBlock];
  for (std::ptrdiff_t r0 = 0; r0 < rows; r0 += kRowBlock) {
    const std::ptrdiff_t n = std::min<std::ptrdiff_t>(kRowBlock, rows - r0);
    // U2(r, f_s) = sum_c u(r, c) T(c, f_s), channels in order
    for (int s = 0; s < kSlots; ++s)
      for (std::ptrdiff_t j = 0; j < n; ++j) carried[s][j] = 0.0;
    for (std::ptrdiff_t c = 0; c < channels; ++c) {
      const double* u = pop.channel_utility + r0 + rows * c;
      const double t0 = T[0][c], t1 = T[1][c], t2 = T[2][c];
      for (std::ptrdiff_t j = 0; j < n; ++j) {
        carried[0][j] += u[j] * t0;
        carried[1][j] += u[j] * t1;
        carried[2][j] += u[j] * t2;
      }
    }
    // Exponents of both products, then E(r, 1, s) and E(r, 2, s) by exp_array.
    for (int s = 0; s < kSlots; ++s) {
      const std::ptrdiff_t f = market::firm_column(pop.which, s);
      for (std::ptrdiff_t j = 0; j < n; ++j) {
        const std::ptrdiff_t r = r0 + j;
        const double a = pop.price_coef[r];
        double picked = 0.0;  // U1(r, f) = sum_k u(r, L(r, k, f)), without carriage
        for (int k = 0; k < kPickSize; ++k)
          picked += pop.channel_utility[r + rows * (listed(call, r, k, f) - 1)];
        e1[s][j] = (a * pick_price[s] + picked) * kInverseNestLambda;
        e2[s][j] = (a * carried_price[s] + carried[s][j]) * kInverseNestLambda;
      }
      frame::exp_array(e1[s], e1[s], n);  // E1 = exp((a pick_price + U1) (1 / lambda))
      frame::exp_array(e2[s], e2[s], n);  // E2 = exp((a carried_price + U2) (1 / lambda))
      for (std::ptrdiff_t j = 0; j < n; ++j) {
        const double within_sum = e1[s][j] + e2[s][j];  // W
        prob_1[s][j] = e1[s][j] / within_sum;
        prob_2[s][j] = e2[s][j] / within_sum;
        nest[s][j] = within_sum;
      }
      // N(s) = exp((log(W) lambda + xi(f)) q)
      frame::log_array(nest[s], nest[s], n);
      for (std::ptrdiff_t j = 0; j < n; ++j)
        nest[s][j] = (nest[s][j] * kNestLambda + xi[s]) * call.inv_scale;
      frame::exp_array(nest[s], nest[s], n);
    }
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      const std::ptrdiff_t r = r0 + j;
      const double D = nest[0][j] + nest[1][j] + nest[2][j] + 1.0;  // D(r)
      for (int s = 0; s < kSlots; ++s) {
        const double firm_choice_prob = nest[s][j] / D;
        pop.shares[r + 2 * rows * s] = firm_choice_prob * prob_1[s][j];         // share(r, 1, s)
        pop.shares[r + rows + 2 * rows * s] = firm_choice_prob * prob_2[s][j];  // share(r, 2, s)
      }
    }
  }
}

// Row profit and, with the switch on, fee payments of row r.
void row_earnings(const PickCall& call, const PickPopulation& pop, std::ptrdiff_t r) {
  const std::ptrdiff_t rows = pop.rows;
  const std::ptrdiff_t channels = call.channels;
  double share_1[kSlots], share_2[kSlots];
  for (int s = 0; s < kSlots; ++s) {
    const std::ptrdiff_t f = market::firm_column(pop.which, s);
    const double* fee = call.channel_fees + f * channels;
    double pick_fee_cost = 0.0;  // sum_k fee(L(r, k, f), f), without carriage
    for (int k = 0; k < kPickSize; ++k) pick_fee_cost += fee[listed(call, r, k, f) - 1];
    share_1[s] = pop.shares[r + 2 * rows * s];
    share_2[s] = pop.shares[r + rows + 2 * rows * s];
    // pi(r, s) = (pick_price - pick fee cost) share(r, 1, s) + (carried_price - carried fee cost) share(r, 2, s)
    pop.row_profit[r + rows * s] = (call.prices[f][0] - pick_fee_cost) * share_1[s] +
                                   (call.prices[f][1] - call.carried_fee_cost[f]) * share_2[s];
  }
  if (!call.fees_on) return;
  const std::ptrdiff_t f0 = market::firm_column(pop.which, 0);
  const std::ptrdiff_t f1 = market::firm_column(pop.which, 1);
  const std::ptrdiff_t f2 = market::firm_column(pop.which, 2);
  const std::ptrdiff_t lr = call.list_rows;
  const double* M0 = call.pick_membership + r + lr * channels * f0;
  const double* M1 = call.pick_membership + r + lr * channels * f1;
  const double* M2 = call.pick_membership + r + lr * channels * f2;
  const double* fee0 = call.channel_fees + f0 * channels;
  const double* fee1 = call.channel_fees + f1 * channels;
  const double* fee2 = call.channel_fees + f2 * channels;
  const double* T0 = call.carriage + f0 * channels;
  const double* T1 = call.carriage + f1 * channels;
  const double* T2 = call.carriage + f2 * channels;
  double* payments = pop.row_fee_payments + r * channels;
  // F(r, c) = sum_s ((M(r, c, f_s) share(r, 1, s) + share(r, 2, s)) fee(c, f_s)) T(c, f_s)
  for (std::ptrdiff_t c = 0; c < channels; ++c)
    payments[c] = ((((M0[lr * c] * share_1[0] + share_2[0]) * fee0[c]) * T0[c]) +
                   (((M1[lr * c] * share_1[1] + share_2[1]) * fee1[c]) * T1[c])) +
                  (((M2[lr * c] * share_1[2] + share_2[2]) * fee2[c]) * T2[c]);
}

}  // namespace

void pick_earnings(const PickInputs& in, const ProfitOutputs& out) {
  PickCall call;
  call.channels = frame::extent(in.n_channels);
  call.list_rows = frame::extent(in.n_rows_a);
  for (int f = 0; f < kFirms; ++f) call.prices[f] = in.firm_prices[f];
  call.carriage = in.carriage;
  call.channel_fees = in.channel_fees;
  call.firm_constants = in.firm_constants;
  call.inv_scale = 1.0 / in.outer_scale;  // q = 1 / outer_scale, once per call
  call.pick_index = in.pick_index;
  call.pick_membership = in.pick_membership;
  call.fees_on = fee_revenue_on(in.fee_revenue_switch) && in.n_channels >= 1;
  const std::ptrdiff_t channels = call.channels;
  for (int f = 0; f < kFirms; ++f)
    call.carried_fee_cost[f] = frame::ordered_dot(in.channel_fees + f * channels,
                                                  in.carriage + f * channels, channels);

  const std::ptrdiff_t rows_a = frame::extent(in.n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  frame::WorkArray<double> row_profit_a(rows_a, kSlots), row_profit_b(rows_b, kSlots);
  frame::WorkArray<double> fee_payments_a(call.fees_on ? rows_a * channels : 0);
  frame::WorkArray<double> fee_payments_b(call.fees_on ? rows_b * channels : 0);
  const PickPopulation pop_a{Population::a, rows_a, in.price_coef_a, in.channel_utility_a,
                             out.shares_a, row_profit_a.data(), fee_payments_a.data()};
  const PickPopulation pop_b{Population::b, rows_b, in.price_coef_b, in.channel_utility_b,
                             out.shares_b, row_profit_b.data(), fee_payments_b.data()};

  population_shares(call, pop_a);
  population_shares(call, pop_b);

  // Work per row: the 15 listed fees and the two shares of each slot and,
  // with the switch on, membership, fee and carriage of each channel at
  // three slots and the row's payment.
  const std::int64_t per_row =
      kSlots * (kPickSize + 2) + (call.fees_on ? 10 * std::int64_t{channels} : 0);
  if (rows_a >= 1)
    frame::parallel_for_static(rows_a, [&](std::int64_t r) { row_earnings(call, pop_a, r); },
                               frame::LoopWork{frame::LoopKind::streaming, rows_a * per_row});
  if (rows_b >= 1)
    frame::parallel_for_static(rows_b, [&](std::int64_t r) { row_earnings(call, pop_b, r); },
                               frame::LoopWork{frame::LoopKind::streaming, rows_b * per_row});

  row_earnings_totals(in, out, row_profit_a.data(), row_profit_b.data(), fee_payments_a.data(),
                      fee_payments_b.data(), call.fees_on);
}

}  // namespace earnings
