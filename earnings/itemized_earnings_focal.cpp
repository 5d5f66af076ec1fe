#include "earnings/itemized_earnings_focal.hpp"

#include <cmath>
#include <cstddef>

#include "common/parallel.hpp"
#include "common/simd.hpp"
#include "common/work.hpp"
#include "earnings/profit_common.hpp"

namespace earnings {

using market::kSlots;
using market::Population;

namespace {

constexpr int kTeam = 6;             // requested team of the row loops
constexpr int kChunk = 500;          // rows per dynamic chunk

// What the row loop of one population reads and writes.
struct PopulationRows {
  std::ptrdiff_t rows;
  const double* price_coef;        // rows
  const double* channel_utility;   // rows x n_channels
  double* shares;                  // rows x 3 x 2 (output)
  double* purchase;                // rows x n_channels x 3 (output)
  double* row_profit;              // rows x 3 (work)
  double* row_fee_payments;        // rows x n_channels, one row contiguous (work)
  const double* slot_prices[kSlots];    // p_{f_s}(1..n_channels), then b(f_s)
  const double* slot_carriage[kSlots];  // T(., f_s)
  const double* slot_fees[kSlots];      // fee(., f_s)
  double slot_constant[kSlots];         // xi(f_s)
};

// Call-wide constants of the row loops.
struct RowConstants {
  std::ptrdiff_t channels;
  std::ptrdiff_t focal;            // c - 1
  double q;                        // 1 / outer_scale
  const double* outside_term;      // o
  bool fees_on;
};

// Per-thread scratch: the row's channel values, willingness to pay and the
// purchase entries of its three slots.
struct RowScratch {
  explicit RowScratch(std::ptrdiff_t channels)
      : value(channels), willingness_to_pay(channels), bought(kSlots * channels) {}
  frame::WorkArray<double> value, willingness_to_pay, bought;
};

void evaluate_row(const RowConstants& shared, const PopulationRows& pop, RowScratch& scratch,
                  std::ptrdiff_t i) {
  const std::ptrdiff_t channels = shared.channels;
  const std::ptrdiff_t rows = pop.rows;
  const std::ptrdiff_t c = shared.focal;
  const double a = pop.price_coef[i];
  const double neg_a = 0.0 - a;
  double* v = scratch.value.data();
  double* wtp = scratch.willingness_to_pay.data();
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    v[k] = pop.channel_utility[i + rows * k];
    wtp[k] = v[k] / neg_a;  // willingness_to_pay(i, k) = v(k) / (0 - a)
  }

  double nest[kSlots], r1[kSlots], r2[kSlots], m1[kSlots], m2[kSlots];
  for (int s = 0; s < kSlots; ++s) {
    const double* p = pop.slot_prices[s];
    const double* T = pop.slot_carriage[s];
    const double* fee = pop.slot_fees[s];
    double* Y = scratch.bought.data() + s * channels;
    // Y(k) = 1 when p_f(k) <= willingness to pay and T(k, f) is exactly 1;
    // equality buys, NaN never does.
    for (std::ptrdiff_t k = 0; k < channels; ++k)
      Y[k] = (p[k] <= wtp[k] && T[k] == 1.0) ? 1.0 : 0.0;
    const double Tc = T[c];
    Y[c] = Tc;  // the focal channel is not tested: Y(c) = T(c, f)
    double* purchase = pop.purchase + i + rows * channels * s;
    for (std::ptrdiff_t k = 0; k < channels; ++k) purchase[rows * k] = Y[k];

    // P, V and F in one pass over the purchase entries
    double sums[3];
    frame::ordered_dot3(p, v, fee, Y, channels, sums);
    const double P = sums[0];  // P = sum_k p_f(k) Y(k)
    const double V = sums[1];  // V = sum_k v(k) Y(k)
    const double F = sums[2];  // F = sum_k fee(k, f) Y(k)
    const double pc = p[c];
    const double b = p[channels];  // base_price b(f)
    // x1 = ((P + (0 - p_f(c) T(c, f))) a + ((0 - T(c, f) v(c)) + V)) / lambda
    const double x1 =
        ((P + (0.0 - pc * Tc)) * a + ((0.0 - Tc * v[c]) + V)) * market::kInverseNestLambda;
    const double x2 = (P * a + V) * market::kInverseNestLambda;  // x2 = (P a + V) / lambda
    const double e1 = std::exp(x1);
    const double e2 = std::exp(x2);
    const double W = e1 + e2;  // within sum
    r1[s] = e1 / W;
    r2[s] = e2 / W;
    // N(s) = exp(((a b(f) + xi(f)) + log(W) lambda) q)
    nest[s] = std::exp(((a * b + pop.slot_constant[s]) + std::log(W) * market::kNestLambda) * shared.q);
    m1[s] = ((b - (pc - fee[c]) * Tc) + P) - F;  // m1 = ((b - (p_f(c) - fee(c, f)) T(c, f)) + P) - F
    m2[s] = (b + P) - F;                          // m2 = (b + P) - F
  }

  const double D = nest[0] + nest[1] + nest[2] + shared.outside_term[i];  // D(i), left to right
  double share1[kSlots], share2[kSlots];
  for (int s = 0; s < kSlots; ++s) {
    const double firm_choice_prob = nest[s] / D;
    share1[s] = firm_choice_prob * r1[s];  // share(i, s, 1)
    share2[s] = firm_choice_prob * r2[s];  // share(i, s, 2)
    pop.shares[i + rows * s] = share1[s];
    pop.shares[i + rows * (kSlots + s)] = share2[s];
    pop.row_profit[i + rows * s] = m1[s] * share1[s] + m2[s] * share2[s];  // pi(i, s)
  }

  if (!shared.fees_on) return;
  double* payments = pop.row_fee_payments + i * channels;
  const double* Y0 = scratch.bought.data();
  const double* Y1 = Y0 + channels;
  const double* Y2 = Y1 + channels;
  const double taken0 = share1[0] + share2[0];
  const double taken1 = share1[1] + share2[1];
  const double taken2 = share1[2] + share2[2];
  const double* T0 = pop.slot_carriage[0];
  const double* T1 = pop.slot_carriage[1];
  const double* T2 = pop.slot_carriage[2];
  const double* f0 = pop.slot_fees[0];
  const double* f1 = pop.slot_fees[1];
  const double* f2 = pop.slot_fees[2];
  // F(i, k) = sum_s ((share(i, s, 1) + share(i, s, 2)) T(k, f_s)) fee(k, f_s) Y(i, k, s)
  for (std::ptrdiff_t k = 0; k < channels; ++k)
    payments[k] = ((((taken0 * T0[k]) * f0[k]) * Y0[k]) + (((taken1 * T1[k]) * f1[k]) * Y1[k])) +
                  (((taken2 * T2[k]) * f2[k]) * Y2[k]);
  // F(i, c) = sum_s ((share(i, s, 2) T(c, f_s)) fee(c, f_s)) Y(i, c, s): only product 2
  payments[c] = ((((share2[0] * T0[c]) * f0[c]) * Y0[c]) + (((share2[1] * T1[c]) * f1[c]) * Y1[c])) +
                (((share2[2] * T2[c]) * f2[c]) * Y2[c]);
}

}  // namespace

void itemized_earnings_focal(const ItemizedInputs& in, const ItemizedOutputs& out) {
  RowConstants constants;
  constants.channels = frame::extent(in.n_channels);
  constants.focal = static_cast<std::ptrdiff_t>(in.focal_channel) - 1;
  constants.q = 1.0 / in.outer_scale;  // q = 1 / outer_scale
  constants.outside_term = in.outside_term;
  constants.fees_on = fee_revenue_on(in.fee_revenue_switch) && in.n_channels >= 1;
  const std::ptrdiff_t channels = constants.channels;

  const std::ptrdiff_t rows_a = frame::extent(in.n_rows_a);
  const std::ptrdiff_t rows_b = frame::extent(in.n_rows_b);
  frame::WorkArray<double> row_profit_a(rows_a, kSlots), row_profit_b(rows_b, kSlots);
  frame::WorkArray<double> fee_payments_a(constants.fees_on ? rows_a * channels : 0);
  frame::WorkArray<double> fee_payments_b(constants.fees_on ? rows_b * channels : 0);

  const auto rows_of = [&](Population p, std::ptrdiff_t rows, const double* price_coef,
                           const double* channel_utility, double* shares, double* purchase,
                           double* row_profit, double* row_fee_payments) {
    PopulationRows pop{rows, price_coef, channel_utility, shares, purchase, row_profit,
                       row_fee_payments, {}, {}, {}, {}};
    for (int s = 0; s < kSlots; ++s) {
      const std::ptrdiff_t f = market::firm_column(p, s);
      pop.slot_prices[s] = in.firm_prices[f];
      pop.slot_carriage[s] = in.carriage + f * channels;
      pop.slot_fees[s] = in.channel_fees + f * channels;
      pop.slot_constant[s] = in.firm_constants[f];
    }
    return pop;
  };
  const PopulationRows pop_a = rows_of(Population::a, rows_a, in.price_coef_a,
                                       in.channel_utility_a, out.shares_a, out.purchase_a,
                                       row_profit_a.data(), fee_payments_a.data());
  const PopulationRows pop_b = rows_of(Population::b, rows_b, in.price_coef_b,
                                       in.channel_utility_b, out.shares_b, out.purchase_b,
                                       row_profit_b.data(), fee_payments_b.data());

  // Purchase test, choice and row profits: rows of A, then rows of B, in one
  // region with no barrier between the two loops. Work per row and channel:
  // its value and willingness to pay; at each slot price, carriage and
  // purchase entry (read or written twice) and the four terms of P, V, F;
  // with the switch on, carriage, fee, purchase and payment.
  const std::int64_t per_entry = 3 + kSlots * 8 + (constants.fees_on ? 10 : 0);
  const frame::LoopWork work{frame::LoopKind::streaming,
                             (rows_a + rows_b) * channels * per_entry};
  const auto make_scratch = [channels] { return RowScratch(channels); };
  frame::parallel_region(kTeam, [&](frame::Region& region) {
    if (rows_a >= 1)
      region.for_dynamic_scratch(rows_a, kChunk, make_scratch,
                                 [&](RowScratch& scratch, std::int64_t i) {
                                   evaluate_row(constants, pop_a, scratch, i);
                                 });
    region.for_dynamic_scratch(rows_b, kChunk, make_scratch,
                               [&](RowScratch& scratch, std::int64_t i) {
                                 evaluate_row(constants, pop_b, scratch, i);
                               });
  }, work);

  row_earnings_totals(in, out, row_profit_a.data(), row_profit_b.data(), fee_payments_a.data(),
                      fee_payments_b.data(), constants.fees_on);
}

}  // namespace earnings
