/*
 * Evaluates the same viewing model as viewing_utility but keeps the intermediate arrays, and adds
 * two derivative pieces that viewing_utility_deriv takes as inputs. For each market,
 * viewing_market writes the model's values directly into the output slabs and leaves Phi(z), its
 * exponential factor and log Phi(z) in the thread's model scratch. The household loop turns these
 * into the derivative outputs, so it has to follow viewing_market for the same market. Markets
 * write disjoint elements of the outputs.
 */
#include "demand/viewing_utility_parts.hpp"

#include <cstddef>

#include "common/parallel.hpp"
#include "common/work.hpp"
#include "demand/viewing_math.hpp"
#include "demand/viewing_model.hpp"

namespace demand {

void viewing_utility_parts(
    double* channel_indicator, double* channel_taste, double* weighted_taste_1,
    double* weighted_taste_2, double* taste_total_1, double* taste_total_2,
    double* exp_viewing_utility_1, double* exp_viewing_utility_2, double* time_share_1,
    double* time_share_2, double* log_minutes_1, double* log_minutes_2,
    double* taste_mixing_derivative, double* neg_log_cdf,
    const double* channel_attribute_coef, const double* normal_taste_weight,
    const double* channel_threshold, const double* draw_mixing_matrix,
    const double* household_attributes, const double* threshold_draw,
    const double* normal_draw, const double* market_channel_weight,
    const double* year_channel_weight, const std::int32_t* attribute_index_a,
    const std::int32_t* attribute_index_b, const std::int32_t* market_year,
    double utility_scale, std::int32_t n_channels, std::int32_t n_households,
    std::int32_t n_markets) {
  const ViewingInputs in{channel_attribute_coef, normal_taste_weight, channel_threshold,
                         draw_mixing_matrix,     household_attributes, threshold_draw,
                         normal_draw,            market_channel_weight, year_channel_weight,
                         attribute_index_a,      attribute_index_b,   market_year,
                         utility_scale,          n_channels,          n_households,
                         n_markets};
  const std::ptrdiff_t n = frame::extent(n_channels);
  const std::ptrdiff_t markets = frame::extent(n_markets);
  const std::ptrdiff_t households = frame::extent(n_households);
  const std::ptrdiff_t cells = n * households;

  struct PartsScratch {
    // Also carries cdf, cdf_exp_factor and log_cdf of the market in hand from viewing_market to
    // the household loop.
    ViewingScratch model;
    frame::WorkArray<double> density_factor;  // n_channels: the factor of e(k) in row j
    frame::WorkArray<double> mixing_block;    // n_channels x n_channels: one household's taste_mixing_derivative
  };

  // The block size is multiplied in 64 bits: a 32-bit product would overflow from 46341 channels
  // on.
  frame::parallel_for_dynamic_scratch(
      12, 3000, markets,
      [&] { return PartsScratch{ViewingScratch(in),
                                frame::WorkArray<double>(n_channels),
                                frame::WorkArray<double>(std::int64_t{n_channels} * n_channels)}; },
      [&](PartsScratch& s, std::int64_t m) {
        const std::ptrdiff_t slab = m * cells;
        // Both steps between households are n_markets here, because the taste totals are outputs
        // laid out n_markets x n_households like the utilities, not packed scratch.
        const ViewingMarketValues values{
            channel_indicator + slab, channel_taste + slab,
            weighted_taste_1 + slab,  weighted_taste_2 + slab,
            time_share_1 + slab,      time_share_2 + slab,
            log_minutes_1 + slab,     log_minutes_2 + slab,
            taste_total_1 + m,        taste_total_2 + m,
            exp_viewing_utility_1 + m, exp_viewing_utility_2 + m,
            markets,                  markets};
        viewing_market(in, m, s.model, values);

        // Reusing the model's own values saves a second evaluation of Phi and exp. These three
        // arrays hold one market and are indexed from col, while normal_draw spans all markets and
        // needs the slab offset first.
        const double* cdf = s.model.cdf.data();
        const double* g = s.model.cdf_exp_factor.data();
        const double* log_cdf = s.model.log_cdf.data();
        const double* draws = normal_draw + slab;
        double* f = s.density_factor.data();
        // Worked case: w(j) = 1 and z(j) = 0 give Phi = 0.5 and an exponential factor of 1, so
        // f(j) = 0.398942 x (-2) = -0.797885; a draw e(k) = 2 then makes the entry -1.59577.
        for (std::ptrdiff_t i = 0; i < households; ++i) {
          const std::ptrdiff_t col = i * n;
          // f(j) = w(j) 0.398942280629362 (-1 / Phi(z(j))) exp(0 - 0.5 z(j) z(j)),
          // left to right; the exponential factor is the one of Phi(z(j)).
          for (std::ptrdiff_t j = 0; j < n; ++j)
            f[j] = normal_taste_weight[j] * normal_density_constant * (-1.0 / cdf[col + j]) *
                   g[col + j];
          // taste_mixing_derivative(j, k, i, m) = f(j) e(k)
          // Built in scratch, then streamed out: taste_mixing_derivative is far larger than
          // the caches and is not read back.
          double* block = s.mixing_block.data();
          const double* e = draws + col;
          // Outer product built column by column, so the inner loop runs over contiguous memory.
          // Entries are filled whatever the channel indicator says; viewing_utility_deriv applies
          // that test when it reads them.
          for (std::ptrdiff_t k = 0; k < n; ++k) {
            const double ek = e[k];
            double* column = block + n * k;
            for (std::ptrdiff_t j = 0; j < n; ++j) column[j] = f[j] * ek;
          }
          // Blocks run by household within market: with 200 households and 10 channels, household
          // 5 of market 2 (0-based) is block 405 and starts at element 40500.
          stream_copy(taste_mixing_derivative + (m * households + i) * n * n, block, n * n);
          // neg_log_cdf(j, i, m) = 0 - log Phi(z(j))
          for (std::ptrdiff_t j = 0; j < n; ++j)
            neg_log_cdf[slab + col + j] = 0.0 - log_cdf[col + j];
        }
        // Issued once per market, after its last block, not after each household's copy.
        stream_fence();
      });
}

}  // namespace demand
