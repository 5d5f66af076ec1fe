// The viewing model of one market, shared by viewing_utility,
// viewing_utility_parts and viewing_utility_deriv.
//
// Household i of market m, channels j = 1..n (n = n_channels, the last one
// the reference channel), normal draws e(k), attributes a_1..a_7:
//   z(j)   = sum_k M(j,k) e(k)                        mixed_draw
//   ind(j) = 0 if threshold_draw(j) > channel_threshold(j, cell), else 1
//            (0 for every channel when the household has no threshold_cell)
//   c(j)   = (w(j) (-log Phi(z(j))) + sum_k coef(j,k) a_k) ind(j)
//   u1(j)  = c(j) market_channel_weight(m, j+1),  u2(j) = c(j) year_channel_weight(Y-1996, j)
//            for j < n; u1(n) = u2(n) = c(n)
//   S      = sum_j u(j) + 1e-7,  s(j) = u(j) / S,  L(j) = log(10080 s(j) + 1)
//   x      = sum_j c(j) L(j) - c(n) log(1 + 10080),   exp_viewing_utility = exp(utility_scale x)
// with Phi the single-precision-constant normal_cdf below.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "common/simd.hpp"
#include "common/work.hpp"

namespace demand {

// --- constants of the viewing model ----------------------------------------
constexpr double minutes_per_week = 10080.0;
constexpr double full_week_log_minutes = 9.218407743053941;  // log(1 + 10080)
constexpr double taste_total_offset = 1e-7;
constexpr double attribute_cutoff = 0.55;
constexpr std::int32_t year_offset = 1996;
// The density factor of taste_mixing_derivative (not the double nearest
// 1/sqrt(2 pi), nor the factor d of normal_cdf).
constexpr double normal_density_constant = 0.398942280629362;

// Leading extents and ranges of the viewing inputs.
constexpr std::int32_t attribute_extent_a = 210;  // rows of household_attributes
constexpr std::int32_t attribute_extent_b = 110;  // columns of household_attributes
constexpr std::int32_t n_attributes = 7;
constexpr std::int32_t n_threshold_cells = 8;
constexpr std::int32_t first_year = year_offset + 1;  // 1997: row 1 of year_channel_weight
constexpr std::int32_t n_years = 11;                  // 1997..2007
constexpr std::int32_t last_year = year_offset + n_years;

// Phi(v) by Abramowitz and Stegun 26.2.17, constants held in single
// precision, arithmetic in double, given its factor g = exp(0 - 0.5 v v).
// Products are taken left to right.
inline double normal_cdf_with_factor(double v, double g) {
  constexpr double p = 0.23164190351963043;
  constexpr double d = 0.3989422917366028;
  constexpr double b1 = 0.3193815350532532;
  constexpr double b2 = -0.3565637767314911;
  constexpr double b3 = 1.781477928161621;
  constexpr double b4 = -1.8212559223175049;
  constexpr double b5 = 1.3302744626998901;
  const bool upper = v >= 0.0;  // also -0.0; NaN takes the lower branch
  // t = 1 / (p v + 1) for v >= 0, 1 / (1 - p v) otherwise
  const double t = 1.0 / (upper ? p * v + 1.0 : 1.0 - p * v);
  const double poly = (((b5 * t + b4) * t + b3) * t + b2) * t + b1;  // P(t)
  const double tail = d * g * t * poly;
  return upper ? 1.0 - tail : tail;
}

// The argument of g: 0 - 0.5 v v.
inline double normal_cdf_exponent(double v) { return 0.0 - 0.5 * v * v; }

// Phi(v), with std::exp for its factor.
inline double normal_cdf(double v) {
  return normal_cdf_with_factor(v, std::exp(normal_cdf_exponent(v)));
}

// threshold_cell 1..8 from attributes 1, 3 and 7, or 0 for none: attributes
// 1 and 3 must be exactly 0.0 or 1.0 (-0.0 compares equal to 0.0) and
// attribute 7 not NaN.
//   a1 a3 | a7 <= 0.55  a7 > 0.55
//   1  1  |     4          1
//   1  0  |     3          2
//   0  1  |     8          5
//   0  0  |     7          6
inline int threshold_cell(double a1, double a3, double a7) {
  if (std::isnan(a7)) return 0;
  const bool high = a7 > attribute_cutoff;
  if (a1 == 1.0) {
    if (a3 == 1.0) return high ? 1 : 4;
    if (a3 == 0.0) return high ? 2 : 3;
  } else if (a1 == 0.0) {
    if (a3 == 1.0) return high ? 5 : 8;
    if (a3 == 0.0) return high ? 6 : 7;
  }
  return 0;
}

// The 17 leading inputs of viewing_utility, viewing_utility_parts and
// viewing_utility_deriv, as the model reads them, by module input number
// (inputs 2, 9, 10 and 13 are not read; the integer-valued inputs come
// truncated and already checked against their ranges). viewing_utility_deriv
// reads only inputs 6, 11, 12 and 14 to 16.
struct ViewingInputs {
  std::int32_t n_channels = 0;                      // n, rows of input 1
  std::int32_t n_households = 0;                    // columns of input 2
  std::int32_t n_markets = 0;                       // rows of input 15
  const double* channel_attribute_coef = nullptr;   // n_channels x 7, coef, input 1
  const double* normal_taste_weight = nullptr;      // n_channels, w, input 3
  const double* channel_threshold = nullptr;        // n_channels x 8, input 4
  const double* draw_mixing_matrix = nullptr;       // n_channels x n_channels, M, input 5
  const double* household_attributes = nullptr;     // 210 x 110 x n_households x 7, a, input 6
  const double* threshold_draw = nullptr;           // n_channels x n_households x n_markets, input 7
  const double* normal_draw = nullptr;              // n_channels x n_households x n_markets, e, input 8
  const double* market_channel_weight = nullptr;    // n_markets x n_channels, input 11
  const double* year_channel_weight = nullptr;      // 11 x (n_channels - 1), input 12
  const std::int32_t* attribute_index_a = nullptr;  // n_markets, 1..210, input 14
  const std::int32_t* attribute_index_b = nullptr;  // n_markets, 1..110, input 15
  const std::int32_t* market_year = nullptr;        // n_markets, 1997..2007, Y, input 16
  double utility_scale = 0.0;                       // input 17
};

// The bytes of one worker's ViewingScratch: the scratch that the market loop
// of viewing_utility and viewing_utility_parts holds per thread.
std::int64_t viewing_scratch_bytes(std::int32_t n_channels, std::int32_t n_households);

// Threads of a team of `team` that can take a market (each makes its scratch
// with its first market): at most one per market.
inline std::int64_t viewing_team_bound(int team, std::int32_t n_markets) {
  return n_markets < team ? (n_markets > 0 ? n_markets : 0) : team;
}

// Position of a_k of household 0 in market m (0-based):
// household_attributes(A, B, 1, 1) with A, B the market's attribute indices;
// household i and attribute k lie (210 x 110) i and (210 x 110 x n_households) k
// further on.
inline std::ptrdiff_t household_attribute_base(const ViewingInputs& in, std::ptrdiff_t m) {
  return (in.attribute_index_a[m] - 1) +
         std::ptrdiff_t{attribute_extent_a} * (in.attribute_index_b[m] - 1);
}
constexpr std::ptrdiff_t household_attribute_stride =
    std::ptrdiff_t{attribute_extent_a} * attribute_extent_b;

// a_k of every household of market m, attribute k of household i at
// a[i + n_households k] (k = 0..6). The 7 n_households values lie far apart
// in household_attributes; they are loaded together so that their cache
// misses overlap.
void gather_household_attributes(const ViewingInputs& in, std::ptrdiff_t m, double* a);

// Asks the cache for the attributes of market m, ahead of their use.
void prefetch_household_attributes(const ViewingInputs& in, std::ptrdiff_t m);

// The channel weights of market m under both schemes (n_channels each):
// weight_1(j) = market_channel_weight(m, j + 1), weight_2(j) =
// year_channel_weight(Y - 1996, j) for j < n, and 1.0 for the reference
// channel (c(n) x 1.0 is c(n) exactly, so the reference stays unweighted).
void market_channel_weights(const ViewingInputs& in, std::ptrdiff_t m, double* weight_1,
                            double* weight_2);

// mixed_draw z = draw_mixing_matrix x the market's normal draws, all
// households at once, as one matrix product on the mixer's own copies.
class DrawMixer {
 public:
  DrawMixer(const double* draw_mixing_matrix,  // n_channels x n_channels, input 5
            std::int32_t n_channels,
            std::int32_t n_households);
  ~DrawMixer();
  DrawMixer(DrawMixer&&) noexcept;
  // z of the n_channels x n_households slab of normal draws (column-major,
  // household i at i n_channels); valid until the next call.
  const double* mix(const double* normal_draw);

 private:
  struct Matrices;
  std::unique_ptr<Matrices> m_;
};

// Per-thread scratch of the market loop of viewing_utility and
// viewing_utility_parts, made once per worker.
struct ViewingScratch {
  explicit ViewingScratch(const ViewingInputs& in);
  DrawMixer mixer;                                // z of the market in hand
  frame::WorkArray<double> cdf;                   // n_channels x n_households: Phi(z)
  frame::WorkArray<double> cdf_exp_factor;        // n_channels x n_households: exp(0 - 0.5 z z)
  frame::WorkArray<double> log_cdf;               // n_channels x n_households: log Phi(z)
  frame::WorkArray<double> attributes;            // n_households x 7: a_k of the market
  frame::WorkArray<double> weight_1, weight_2;    // n_channels: channel weights of the market
  frame::WorkArray<double> exponent_1, exponent_2;  // n_households: scale x of the market
};

// Where the values of one market go. The six channel slabs are
// n_channels x n_households (channel fastest, household i at i n_channels);
// the four household values of household i sit at [i * household_stride].
struct ViewingMarketValues {
  double* channel_indicator = nullptr;
  double* channel_taste = nullptr;
  double* weighted_taste_1 = nullptr;
  double* weighted_taste_2 = nullptr;
  double* time_share_1 = nullptr;
  double* time_share_2 = nullptr;
  double* log_minutes_1 = nullptr;
  double* log_minutes_2 = nullptr;
  double* taste_total_1 = nullptr;
  double* taste_total_2 = nullptr;
  double* exp_viewing_utility_1 = nullptr;
  double* exp_viewing_utility_2 = nullptr;
  std::ptrdiff_t total_stride = 1;    // between households in taste_total_*
  std::ptrdiff_t utility_stride = 1;  // between households in exp_viewing_utility_*
};

// The viewing model of every household of market m (0-based). Leaves
// Phi(z), its exponential factor and log Phi(z) of the market in scratch.
void viewing_market(const ViewingInputs& in, std::ptrdiff_t m, ViewingScratch& scratch,
                    const ViewingMarketValues& out);

}  // namespace demand
