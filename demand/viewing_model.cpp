/*
 * Evaluates the viewing model one market at a time, turning a market's draws, attributes and
 * weights into tastes, time shares and exponentiated utilities. viewing_market drives the work: it
 * gathers the market's attributes, mixes the draws, takes exp and log over whole arrays, then runs
 * two household loops with another array log between them. Intermediates live in a ViewingScratch
 * that each call overwrites, so concurrent calls need separate scratches. Results go to
 * caller-owned slabs, which the later stages read back.
 */
#include "demand/viewing_model.hpp"

#include "common/vector_math.hpp"

namespace demand {

// With one channel the loop body never runs, so neither weight table is touched and both pointers
// may be null; read_viewing_inputs relies on this.
void market_channel_weights(const ViewingInputs& in, std::ptrdiff_t m, double* weight_1,
                            double* weight_2) {
  const std::ptrdiff_t n = frame::extent(in.n_channels);
  const std::ptrdiff_t markets = frame::extent(in.n_markets);
  // For example, 1999 gives row 2, and channel j = 3 (0-based) is then read at 2 + 11 * 3 = 35.
  const std::ptrdiff_t year_row = in.market_year[m] - first_year;  // row Y - 1996, 0-based
  for (std::ptrdiff_t j = 0; j + 1 < n; ++j) {
    // The 0-based column j + 1 means the table's first column is never read.
    weight_1[j] = in.market_channel_weight[m + markets * (j + 1)];  // column j + 1
    weight_2[j] = in.year_channel_weight[year_row + std::ptrdiff_t{n_years} * j];
  }
  if (n > 0) weight_1[n - 1] = weight_2[n - 1] = 1.0;
}

// The output is household-fastest, the transpose of what the household loop wants, so
// viewing_market copies each household's seven values into a small local array.
void gather_household_attributes(const ViewingInputs& in, std::ptrdiff_t m, double* a) {
  const std::ptrdiff_t households = frame::extent(in.n_households);
  const double* first = in.household_attributes + household_attribute_base(in, m);
  for (std::ptrdiff_t k = 0; k < n_attributes; ++k) {
    const double* attribute = first + household_attribute_stride * households * k;
    for (std::ptrdiff_t i = 0; i < households; ++i)
      a[i + households * k] = attribute[household_attribute_stride * i];
  }
}

// Walks the same addresses as gather_household_attributes, so a change of layout must be made in
// both. It reads the market's attribute indices, so m must be below n_markets.
void prefetch_household_attributes(const ViewingInputs& in, std::ptrdiff_t m) {
  const std::ptrdiff_t households = frame::extent(in.n_households);
  const double* first = in.household_attributes + household_attribute_base(in, m);
  for (std::ptrdiff_t k = 0; k < n_attributes; ++k) {
    const double* attribute = first + household_attribute_stride * households * k;
    for (std::ptrdiff_t i = 0; i < households; ++i)
      __builtin_prefetch(attribute + household_attribute_stride * i);
  }
}

// The mixer copies the mixing matrix here, so that input must be set beforehand, and a scratch
// serves only inputs with the same matrix and dimensions.
ViewingScratch::ViewingScratch(const ViewingInputs& in)
    : mixer(in.draw_mixing_matrix, in.n_channels, in.n_households),
      cdf(in.n_channels, in.n_households),
      cdf_exp_factor(in.n_channels, in.n_households),
      log_cdf(in.n_channels, in.n_households),
      attributes(in.n_households, n_attributes),
      weight_1(in.n_channels),
      weight_2(in.n_channels),
      exponent_1(in.n_households),
      exponent_2(in.n_households) {}

// Must be kept in step with the members of ViewingScratch and DrawMixer::Matrices. For 2 channels
// and 3 households: 4 + 12 + 18 + 21 + 4 + 6 = 65 doubles, 520 bytes.
std::int64_t viewing_scratch_bytes(std::int32_t n_channels, std::int32_t n_households) {
  const std::int64_t n = n_channels > 0 ? n_channels : 0;
  const std::int64_t h = n_households > 0 ? n_households : 0;
  // mixer: M, the draws and z; cdf, cdf_exp_factor, log_cdf; attributes;
  // both weights; both exponents.
  const std::int64_t doubles = n * n + 2 * n * h + 3 * n * h + h * n_attributes + 2 * n + 2 * h;
  return doubles * std::int64_t{sizeof(double)};
}

void viewing_market(const ViewingInputs& in, std::ptrdiff_t m, ViewingScratch& scratch,
                    const ViewingMarketValues& out) {
  const std::ptrdiff_t n = frame::extent(in.n_channels);
  const std::ptrdiff_t households = frame::extent(in.n_households);
  const std::ptrdiff_t cells = n * households;
  // With no channels or no households nothing is written, and the later reads of channel n - 1 can
  // rely on n >= 1.
  if (cells == 0) return;
  const std::ptrdiff_t slab = m * cells;  // (:, :, m) of the draws
  double* attributes = scratch.attributes.data();
  gather_household_attributes(in, m, attributes);
  // The next market is most often this worker's next one.
  if (m + 1 < in.n_markets) prefetch_household_attributes(in, m + 1);

  // z = M e for every household of the market: one product with the
  // n_channels x n_households slab of normal draws.
  const double* z = scratch.mixer.mix(in.normal_draw + slab);

  double* cdf = scratch.cdf.data();
  double* g = scratch.cdf_exp_factor.data();
  double* log_cdf = scratch.log_cdf.data();
  // g = exp(0 - 0.5 z z), Phi(z), log Phi(z) for the whole market.
  for (std::ptrdiff_t q = 0; q < cells; ++q) g[q] = normal_cdf_exponent(z[q]);
  frame::exp_array(g, g, cells);
  for (std::ptrdiff_t q = 0; q < cells; ++q) cdf[q] = normal_cdf_with_factor(z[q], g[q]);
  frame::log_array(cdf, log_cdf, cells);

  double* w1 = scratch.weight_1.data();
  double* w2 = scratch.weight_2.data();
  market_channel_weights(in, m, w1, w2);
  const double* coef = in.channel_attribute_coef;
  const double* weight = in.normal_taste_weight;
  const double scale = in.utility_scale;

  for (std::ptrdiff_t i = 0; i < households; ++i) {
    double a[n_attributes];
    for (std::ptrdiff_t k = 0; k < n_attributes; ++k) a[k] = attributes[i + households * k];
    const int cell = threshold_cell(a[0], a[2], a[6]);

    const std::ptrdiff_t col = i * n;  // household i within the market's slabs
    const double* draw = in.threshold_draw + slab + col;
    // Cell 4 selects the column at 3 n. Cell 0 borrows the first column just to have a valid
    // address; has_cell then zeroes the indicator whatever the comparison says.
    const double* threshold = in.channel_threshold + n * (cell > 0 ? cell - 1 : 0);
    const double* lc = log_cdf + col;
    double* __restrict indicator = out.channel_indicator + col;
    double* __restrict taste = out.channel_taste + col;
    double* __restrict u1 = out.weighted_taste_1 + col;
    double* __restrict u2 = out.weighted_taste_2 + col;
    const double has_cell = cell != 0 ? 1.0 : 0.0;
#pragma omp simd
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      // ind(j) = 0 if threshold_draw > channel_threshold(cell), else 1 (NaN: 1)
      const double ind = !(draw[j] > threshold[j]) ? has_cell : 0.0;
      const double normal_term = weight[j] * (-lc[j]);  // w(j) (-log Phi(z(j)))
      double attribute_term = coef[j] * a[0];           // sum_k coef(j,k) a_k
      for (std::ptrdiff_t k = 1; k < n_attributes; ++k) attribute_term += coef[j + n * k] * a[k];
      // Multiplying by the indicator keeps the loop free of branches, but a NaN or infinite sum
      // becomes NaN rather than 0 when ind is 0.
      const double c = (normal_term + attribute_term) * ind;  // c(j)
      indicator[j] = ind;
      taste[j] = c;
      u1[j] = c * w1[j];  // u1(j) = c(j) market_channel_weight(m, j + 1)
      u2[j] = c * w2[j];  // u2(j) = c(j) year_channel_weight(Y - 1996, j)
    }
    // The offset keeps the division defined when every channel is switched off: the shares are
    // then 0 / 1e-7 = 0, the logs log(1) = 0, and the utility exp(0) = 1.
    const double total_1 = frame::ordered_sum(u1, n) + taste_total_offset;  // S1 = sum u1 + 1e-7
    const double total_2 = frame::ordered_sum(u2, n) + taste_total_offset;
    out.taste_total_1[i * out.total_stride] = total_1;
    out.taste_total_2[i * out.total_stride] = total_2;

    double* __restrict s1 = out.time_share_1 + col;
    double* __restrict s2 = out.time_share_2 + col;
    double* __restrict L1 = out.log_minutes_1 + col;
    double* __restrict L2 = out.log_minutes_2 + col;
#pragma omp simd
    for (std::ptrdiff_t j = 0; j < n; ++j) {
      s1[j] = u1[j] / total_1;  // s1(j) = u1(j) / S1
      s2[j] = u2[j] / total_2;
      // The log slabs hold the arguments for now; the logs replace them in place once all
      // households are done, which is why the exponents need a second household loop.
      L1[j] = minutes_per_week * s1[j] + 1.0;  // the argument of L1(j), 10080 s1(j) + 1
      L2[j] = minutes_per_week * s2[j] + 1.0;
    }
  }

  // L(j) = log(10080 s(j) + 1) for the whole market.
  frame::log_array(out.log_minutes_1, out.log_minutes_1, cells);
  frame::log_array(out.log_minutes_2, out.log_minutes_2, cells);

  double* x1 = scratch.exponent_1.data();
  double* x2 = scratch.exponent_2.data();
  for (std::ptrdiff_t i = 0; i < households; ++i) {
    const std::ptrdiff_t col = i * n;
    const double* taste = out.channel_taste + col;
    const double* L1 = out.log_minutes_1 + col;
    const double* L2 = out.log_minutes_2 + col;
    double exponent_1 = frame::ordered_dot(taste, L1, n);  // sum_j c(j) L1(j)
    double exponent_2 = frame::ordered_dot(taste, L2, n);
    // x = sum_j c(j) L(j) - c(n) log(1 + 10080)
    exponent_1 -= taste[n - 1] * full_week_log_minutes;
    // The subtracted term is what the reference channel would contribute with a share of 1, so the
    // exponent is measured against a whole week spent there. With a single channel of taste 2, the
    // share is almost 1 and the exponent almost 0.
    exponent_2 -= taste[n - 1] * full_week_log_minutes;
    x1[i] = scale * exponent_1;
    x2[i] = scale * exponent_2;
  }
  // exp_viewing_utility = exp(utility_scale x)
  frame::exp_array(x1, x1, households);
  // The exponentials are taken in contiguous scratch, then scattered, because the caller's
  // utilities may be strided.
  frame::exp_array(x2, x2, households);
  for (std::ptrdiff_t i = 0; i < households; ++i) {
    out.exp_viewing_utility_1[i * out.utility_stride] = x1[i];
    out.exp_viewing_utility_2[i * out.utility_stride] = x2[i];
  }
}

}  // namespace demand
