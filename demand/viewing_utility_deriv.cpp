#include "demand/viewing_utility_deriv.hpp"

#include <cstddef>

#include "common/parallel.hpp"
#include "common/work.hpp"
#include "demand/viewing_model.hpp"

namespace demand {

namespace {

struct DerivScratch {
  explicit DerivScratch(std::int32_t n_channels)
      : taste_derivative(n_channels),
        weight_1(n_channels),
        weight_2(n_channels),
        exponent_term_1(n_channels),
        exponent_term_2(n_channels) {}
  frame::WorkArray<double> taste_derivative;    // n_channels: dc of the household in hand
  frame::WorkArray<double> weight_1, weight_2;  // n_channels: channel weights of the market
  frame::WorkArray<double> exponent_term_1, exponent_term_2;  // n_channels: of the household
};

// Markets on a requested team of kTeam threads, kChunk markets at a time.
constexpr int kTeam = 4;
constexpr int kChunk = 3000;

}  // namespace

void viewing_utility_deriv(const ViewingInputs& in, const ViewingSelector& parameter,
                           const ViewingParts& parts, const ViewingDerivOutputs& out) {
  const std::int32_t n_channels = in.n_channels;
  const ViewingParameter parameter_kind = parameter.kind;
  // Local copies of the arrays that the household loop reads and writes.
  const double* const household_attributes = in.household_attributes;
  const double* const channel_indicator = parts.channel_indicator;
  const double* const channel_taste = parts.channel_taste;
  const double* const weighted_taste_1 = parts.weighted_taste_1;
  const double* const weighted_taste_2 = parts.weighted_taste_2;
  const double* const taste_total_1 = parts.taste_total_1;
  const double* const taste_total_2 = parts.taste_total_2;
  const double* const time_share_1 = parts.time_share_1;
  const double* const time_share_2 = parts.time_share_2;
  const double* const log_minutes_1 = parts.log_minutes_1;
  const double* const log_minutes_2 = parts.log_minutes_2;
  const double* const taste_mixing_derivative = parts.taste_mixing_derivative;
  const double* const neg_log_cdf = parts.neg_log_cdf;
  double* const exponent_derivative_1 = out.exponent_derivative_1;
  double* const exponent_derivative_2 = out.exponent_derivative_2;
  double* const time_share_derivative_1 = out.time_share_derivative_1;
  double* const time_share_derivative_2 = out.time_share_derivative_2;
  double* const exponent_derivative_base = out.exponent_derivative_base;
  const std::ptrdiff_t n = frame::extent(n_channels);
  const std::ptrdiff_t markets = frame::extent(in.n_markets);
  const std::ptrdiff_t households = frame::extent(in.n_households);
  const std::ptrdiff_t cells = n * households;
  const std::ptrdiff_t r = parameter.row, k = parameter.col;
  // Under kinds 2 and 3 a row outside the channels selects none.
  const bool row_selects = r >= 0 && r < n;

  // Each market evaluates the response of every channel of every household
  // (a few dozen values each) and two logarithm sums: a few markets of a few
  // households do not pay for a team.
  const frame::LoopWork work{frame::LoopKind::streaming, 16 * markets * cells};
  frame::parallel_for_dynamic_scratch(
      kTeam, kChunk, markets, [&] { return DerivScratch(n_channels); },
      [&](DerivScratch& s, std::int64_t m) {
        double* w1 = s.weight_1.data();
        double* w2 = s.weight_2.data();
        market_channel_weights(in, m, w1, w2);
        double* dc = s.taste_derivative.data();
        for (std::ptrdiff_t j = 0; j < n; ++j) dc[j] = 0.0;
        // Of the attributes, only a_k under kind 2 enters the response.
        const std::ptrdiff_t attribute_k =
            household_attribute_base(in, m) + household_attribute_stride * households * k;

        for (std::ptrdiff_t i = 0; i < households; ++i) {
          const std::ptrdiff_t at = m * cells + i * n;  // (1, i, m)
          const std::ptrdiff_t mi = m + markets * i;    // (m, i)

          // dc(j), set only at the selected channels, and only where ind(j) == 1.
          const double* ind = channel_indicator + at;
          switch (parameter_kind) {
            case ViewingParameter::draw_mixing: {
              const std::ptrdiff_t household = m * households + i;
              const double* tmd = taste_mixing_derivative + household * n * n;
              // The two entries of a household lie a page or more apart from
              // the last one's: ask for them a few households ahead.
              constexpr std::ptrdiff_t ahead = 8;
              if (household + ahead < markets * households) {
                __builtin_prefetch(tmd + ahead * n * n + r + n * k);
                __builtin_prefetch(tmd + ahead * n * n + k + n * r);
              }
              if (ind[r] == 1.0) dc[r] = tmd[r + n * k];          // d c(r) / d M(r,k)
              if (k != r && ind[k] == 1.0) dc[k] = tmd[k + n * r];  // d c(k) / d M(k,r)
              break;
            }
            case ViewingParameter::attribute_coef:
              // d c(r) / d coef(r,k) = a_k
              if (row_selects && ind[r] == 1.0)
                dc[r] = household_attributes[attribute_k + household_attribute_stride * i];
              break;
            case ViewingParameter::taste_weight:
              // d c(r) / d w(r) = -log Phi(z(r)); none for the reference channel
              if (row_selects && r < n - 1 && ind[r] == 1.0) dc[r] = neg_log_cdf[at + r];
              break;
          }

          // dS = sum_j du(j), du(j) = dc(j) weight(j)
          const double dS1 = frame::ordered_dot(dc, w1, n);
          const double dS2 = frame::ordered_dot(dc, w2, n);
          const double S1 = taste_total_1[mi];
          const double S2 = taste_total_2[mi];
          const double S1S1 = S1 * S1, S2S2 = S2 * S2;
          const double* u1 = weighted_taste_1 + at;
          const double* u2 = weighted_taste_2 + at;
          const double* s1 = time_share_1 + at;
          const double* s2 = time_share_2 + at;
          const double* L1 = log_minutes_1 + at;
          const double* L2 = log_minutes_2 + at;
          const double* c = channel_taste + at;
          double* __restrict ds1 = time_share_derivative_1 + at;
          double* __restrict ds2 = time_share_derivative_2 + at;
          double* __restrict term_1 = s.exponent_term_1.data();
          double* __restrict term_2 = s.exponent_term_2.data();
#pragma omp simd
          for (std::ptrdiff_t j = 0; j < n; ++j) {
            const double du1 = dc[j] * w1[j];
            const double du2 = dc[j] * w2[j];
            const double d1 = (du1 * S1 - dS1 * u1[j]) / S1S1;  // ds = (du S - dS u) / (S S)
            const double d2 = (du2 * S2 - dS2 * u2[j]) / S2S2;
            ds1[j] = d1;
            ds2[j] = d2;
            // dc(j) L(j) + c(j) (10080 ds(j)) / (1 + 10080 s(j))
            term_1[j] = dc[j] * L1[j] + c[j] * (minutes_per_week * d1) / (1.0 + minutes_per_week * s1[j]);
            term_2[j] = dc[j] * L2[j] + c[j] * (minutes_per_week * d2) / (1.0 + minutes_per_week * s2[j]);
          }
          const double sum_1 = frame::ordered_sum(term_1, n);
          const double sum_2 = frame::ordered_sum(term_2, n);
          // dx = sum of the exponent terms - dc(n) log(1 + 10080)
          exponent_derivative_1[mi] = sum_1 - dc[n - 1] * full_week_log_minutes;
          exponent_derivative_2[mi] = sum_2 - dc[n - 1] * full_week_log_minutes;
          exponent_derivative_base[mi] = 0.0;

          if (row_selects) dc[r] = 0.0;  // back to all zeros for the next household
          if (parameter_kind == ViewingParameter::draw_mixing) dc[k] = 0.0;
        }
      },
      work);
}

}  // namespace demand
