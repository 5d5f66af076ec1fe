#include "earnings/single_earnings.hpp"

#include <algorithm>
#include <cstddef>
#include <initializer_list>

#include "common/simd.hpp"
#include "common/vector_math.hpp"
#include "common/work.hpp"
#include "earnings/profit_common.hpp"

namespace earnings {

namespace {

using market::kFirms;
using market::kSlots;
using market::Population;

using frame::kOctetRegs;
using frame::kOrderLanes;
using frame::kWidth;
using frame::Vec;

constexpr std::ptrdiff_t kRowBlock = 256;  // rows whose exponents go through exp_array together
static_assert(kRowBlock % kOrderLanes == 0, "a block starts at a row in lane 0");

// The integer vector of a Vec's width: lane masks.
typedef long long Mask __attribute__((vector_size(kWidth * sizeof(long long))));

// lane l of Octet register k is term k kWidth + l of its group of eight
inline Mask octet_lane_index(int k) noexcept {
  Mask index;
  for (int l = 0; l < kWidth; ++l) index[l] = k * kWidth + l;
  return index;
}

// The three slot columns of T, each copied once per call into a zero-padded
// column of whole groups of eight channels.
struct SlotCarriage {
  SlotCarriage(const double* const* slot_carriage, std::ptrdiff_t channels)
      : groups((channels + kOrderLanes - 1) / kOrderLanes),
        padded(groups * kOrderLanes),
        column(kSlots * padded) {
    for (int s = 0; s < kSlots; ++s)
      for (std::ptrdiff_t k = 0; k < padded; ++k)
        column[s * padded + k] = k < channels ? slot_carriage[s][k] : 0.0;
  }
  const double* slot(int s) const noexcept { return column.data() + s * padded; }
  std::ptrdiff_t groups, padded;
  frame::WorkArray<double> column;
};

// t[s] = sum_k v(k) T(k, f_s), s = 0..2, in the lane order of
// frame::ordered_dot3 (channel k to lane k mod 8, a tail padded 0 x 0). The
// row's last partial group is read as a whole group where that stays inside
// channel_utility (the next row's values), its surplus lanes cleared before
// use; otherwise from a zero-padded copy.
inline void slot_utilities(const SlotCarriage& T, const double* v, std::ptrdiff_t channels,
                           bool may_overread, double* t) noexcept {
  const double* T0 = T.slot(0);
  const double* T1 = T.slot(1);
  const double* T2 = T.slot(2);
  frame::Octet a0, a1, a2;
  const std::ptrdiff_t full = channels / kOrderLanes * kOrderLanes;
  for (std::ptrdiff_t j = 0; j < full; j += kOrderLanes)
    for (int k = 0; k < kOctetRegs; ++k) {
      const std::ptrdiff_t at = j + k * kWidth;
      const Vec y = frame::load(v + at);
      a0.r[k] += frame::load(T0 + at) * y;
      a1.r[k] += frame::load(T1 + at) * y;
      a2.r[k] += frame::load(T2 + at) * y;
    }
  const std::ptrdiff_t rest = channels - full;
  if (rest > 0) {
    double padded[kOrderLanes];
    const double* tail = v + full;
    if (!may_overread) {
      frame::pad_tail(tail, rest, padded);
      tail = padded;
    }
    for (int k = 0; k < kOctetRegs; ++k) {
      const std::ptrdiff_t at = full + k * kWidth;
      const Mask keep = octet_lane_index(k) < static_cast<long long>(rest);
      const Vec y = reinterpret_cast<Vec>(reinterpret_cast<Mask>(frame::load(tail + k * kWidth)) & keep);
      a0.r[k] += frame::load(T0 + at) * y;
      a1.r[k] += frame::load(T1 + at) * y;
      a2.r[k] += frame::load(T2 + at) * y;
    }
  }
  t[0] = a0.combine();
  t[1] = a1.combine();
  t[2] = a2.combine();
}

// Shares of one population, written into its rows x 3 output block by block
// of rows, and their sums by slot, share_sum[s] = sum_i share(i, s), in the
// lane order of frame::ordered_sum (row i to lane i mod 8), taken as the
// shares are formed.
void population_shares(double* shares,                 // rows x 3
                       double* share_sum,              // 3
                       const double* price_coef,       // rows
                       const double* channel_utility,  // n_channels x rows
                       const SlotCarriage& slot_carriage,  // T(., f_s), padded
                       const double* slot_price,       // 3: p(f_s)
                       const double* slot_constant,    // 3: xi(f_s)
                       const double* outside_term,     // rows
                       double q, std::int32_t n_channels, std::int32_t n_rows) {
  const std::ptrdiff_t rows = frame::extent(n_rows);
  const std::ptrdiff_t channels = frame::extent(n_channels);
  // rows whose last group of eight channel values lies inside channel_utility
  const std::ptrdiff_t room = rows * channels - slot_carriage.padded;
  const std::ptrdiff_t overread_rows = channels == 0 || room < 0 ? 0 : room / channels + 1;
  frame::Octet sum[kSlots];
  alignas(64) double e[kSlots][kRowBlock];  // exponents, then e(i, s)
  for (std::ptrdiff_t i0 = 0; i0 < rows; i0 += kRowBlock) {
    const std::ptrdiff_t n = std::min(kRowBlock, rows - i0);
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      const std::ptrdiff_t i = i0 + j;
      // t(i, s) = sum_k v(k, i) T(k, f_s), the three slots in one pass over
      // the row's contiguous channel values
      double t[kSlots];
      slot_utilities(slot_carriage, channel_utility + i * channels, channels,
                     i < overread_rows, t);
      const double a = price_coef[i];
      // ((a p(f_s) + xi(f_s)) + t(i, s)) q
      for (int s = 0; s < kSlots; ++s)
        e[s][j] = ((a * slot_price[s] + slot_constant[s]) + t[s]) * q;
    }
    // e(i, s) = exp(((a p(f_s) + xi(f_s)) + t(i, s)) q)
    for (int s = 0; s < kSlots; ++s) frame::exp_array(e[s], e[s], n);
    // Eight rows at a time (row i0 + j in lane j mod 8); the block's last
    // partial group adds zeros in its surplus lanes.
    for (std::ptrdiff_t j = 0; j < n; j += kOrderLanes) {
      const std::ptrdiff_t i = i0 + j;
      double share[kSlots][kOrderLanes];
      if (j + kOrderLanes <= n) {
        for (int k = 0; k < kOctetRegs; ++k) {
          const std::ptrdiff_t at = j + k * kWidth;
          const Vec e0 = frame::load(&e[0][at]);
          const Vec e1 = frame::load(&e[1][at]);
          const Vec e2 = frame::load(&e[2][at]);
          // D(i) = e(i, 1) + e(i, 2) + e(i, 3) + o(i), left to right
          const Vec denominator = ((e0 + e1) + e2) + frame::load(outside_term + i + k * kWidth);
          // share(i, s) = e(i, s) / D(i)
          frame::store(&share[0][k * kWidth], e0 / denominator);
          frame::store(&share[1][k * kWidth], e1 / denominator);
          frame::store(&share[2][k * kWidth], e2 / denominator);
        }
        for (int s = 0; s < kSlots; ++s)
          for (int l = 0; l < kOrderLanes; ++l) shares[i + l + s * rows] = share[s][l];
      } else {
        for (int l = 0; l < kOrderLanes; ++l) {
          const bool row = j + l < n;
          const double denominator =
              row ? e[0][j + l] + e[1][j + l] + e[2][j + l] + outside_term[i + l] : 1.0;
          for (int s = 0; s < kSlots; ++s) {
            share[s][l] = row ? e[s][j + l] / denominator : 0.0;
            if (row) shares[i + l + s * rows] = share[s][l];
          }
        }
      }
      for (int s = 0; s < kSlots; ++s) sum[s].add(share[s]);
    }
  }
  for (int s = 0; s < kSlots; ++s) share_sum[s] = sum[s].combine();
}

}  // namespace

void single_earnings(const ProfitInputs& in, const ProfitOutputs& out) {
  const double* const carriage = in.carriage;
  const double* const channel_fees = in.channel_fees;
  double* const profit_by_firm = out.profit_by_firm;
  double* const channel_fee_revenue = out.channel_fee_revenue;
  const std::int32_t n_channels = in.n_channels;
  const double q = 1.0 / in.outer_scale;  // q = 1 / outer_scale, once per call
  const std::ptrdiff_t channels = frame::extent(n_channels);
  const double price[kFirms] = {in.firm_prices[0][0], in.firm_prices[1][0],
                                in.firm_prices[2][0], in.firm_prices[3][0]};

  double share_sum_a[kSlots], share_sum_b[kSlots];  // SA(s), SB(s)
  for (Population p : {Population::a, Population::b}) {
    const double* slot_carriage[kSlots];
    double slot_price[kSlots], slot_constant[kSlots];
    for (int s = 0; s < kSlots; ++s) {
      const std::ptrdiff_t f = market::firm_column(p, s);
      slot_carriage[s] = carriage + f * channels;
      slot_price[s] = price[f];
      slot_constant[s] = in.firm_constants[f];
    }
    const SlotCarriage padded_carriage(slot_carriage, channels);
    if (p == Population::a)
      population_shares(out.shares_a, share_sum_a, in.price_coef_a, in.channel_utility_a,
                        padded_carriage, slot_price, slot_constant, in.outside_term, q,
                        n_channels, in.n_rows_a);
    else
      population_shares(out.shares_b, share_sum_b, in.price_coef_b, in.channel_utility_b,
                        padded_carriage, slot_price, slot_constant, in.outside_term, q,
                        n_channels, in.n_rows_b);
  }

  // Subscribers by firm from the population share sums by slot:
  //   N(1) = w(1) SA(1), N(2) = w(2) SB(1), N(f) = w(1) SA(s) + w(2) SB(s), f = 3, 4.
  double firm_subscribers[kFirms];
  aggregate_profit_by_firm(share_sum_a, share_sum_b, in.population_weights, firm_subscribers);

  for (int f = 0; f < kFirms; ++f) {
    // C(f) = sum_k fee(k, f) T(k, f)
    const double firm_fee_cost =
        frame::ordered_dot(channel_fees + f * channels, carriage + f * channels, channels);
    profit_by_firm[f] = (price[f] - firm_fee_cost) * firm_subscribers[f];  // Pi(f)
  }
  out.neg_chosen_profit[0] = neg_chosen_profit(profit_by_firm, in.chosen_firm);

  if (!fee_revenue_on(in.fee_revenue_switch)) return;
  for (std::ptrdiff_t k = 0; k < channels; ++k) {
    // R(k) = sum_f (T(k, f) N(f)) fee(k, f), firm 1 first
    double revenue = (carriage[k] * firm_subscribers[0]) * channel_fees[k];
    for (int f = 1; f < kFirms; ++f)
      revenue += (carriage[k + f * channels] * firm_subscribers[f]) *
                 channel_fees[k + f * channels];
    channel_fee_revenue[k] = revenue;
  }
}

}  // namespace earnings
