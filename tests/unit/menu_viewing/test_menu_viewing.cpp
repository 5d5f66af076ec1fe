/*
 * Compares menu_viewing with a slow, direct evaluation of its formula on random problems, and pins
 * down two special cases: null shares for population A and a menu without bundles. Problem owns
 * the arrays, run passes them to the routine and collects both populations' results, and
 * direct_viewing supplies the expected values from the same arrays. All matrices are column-major
 * with the row index running fastest.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "menu_viewing/menu_viewing.hpp"

namespace {

struct Problem {
  // weight_cols is at least 50 because the formula reads the 50th weight column even when there
  // are fewer channels.
  std::int32_t rows_a, rows_b, channels, bundles, weight_cols;
  std::vector<double> carriage, shares_a, shares_b, vw_a, vw_b, bundle_channels;

  Problem(std::int32_t ra, std::int32_t rb, std::int32_t ch, std::int32_t nb,
          std::uint32_t seed)
      : rows_a(ra), rows_b(rb), channels(ch), bundles(nb), weight_cols(ch > 50 ? ch : 50) {
    // All arrays draw from one generator in sequence, so reordering the fills or changing a size
    // alters the data that follow.
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    auto fill = [&](std::vector<double>& v, std::size_t n) {
      v.resize(n);
      for (double& x : v) x = u(gen);
    };
    fill(carriage, 4 * std::size_t(ch));
    fill(shares_a, std::size_t(ra) * nb * 3);
    fill(shares_b, std::size_t(rb) * nb * 3);
    fill(vw_a, std::size_t(ra) * weight_cols);
    fill(vw_b, std::size_t(rb) * weight_cols);
    fill(bundle_channels, std::size_t(nb) * ch);
    // Entries from 0.4 up keep their fractional value, so the matrix scales the weights as well as
    // switching channels on and off.
    for (double& x : bundle_channels) x = x < 0.4 ? 0.0 : x;  // bundles leave channels out
  }
};

// The expected viewing straight from its definition, term by term:
// sum over j, s of ((carriage(k, f_s) bundle_channels(j, k) vw(r, k)) / D(r, j, s)) shares(r, j, s).
std::vector<double> direct_viewing(const Problem& p, bool population_a) {
  const int firms_a[3] = {0, 2, 3}, firms_b[3] = {1, 2, 3};
  const int* firms = population_a ? firms_a : firms_b;
  const std::ptrdiff_t rows = population_a ? p.rows_a : p.rows_b;
  const double* vw = population_a ? p.vw_a.data() : p.vw_b.data();
  const double* shares = population_a ? p.shares_a.data() : p.shares_b.data();
  const std::ptrdiff_t nch = p.channels, nb = p.bundles;
  std::vector<double> view(rows * nch, 0.0);
  for (std::ptrdiff_t r = 0; r < rows; ++r)
    for (int s = 0; s < 3; ++s)
      for (std::ptrdiff_t j = 0; j < nb; ++j) {
        // The denominator needs the full pass over channels before any term can be divided by it.
        double d = 0.0;
        for (std::ptrdiff_t k = 0; k < nch; ++k)
          d += p.carriage[k + nch * firms[s]] * p.bundle_channels[j + nb * k] * vw[r + rows * k];
        // With 55 channels, column 50 is also a channel, so its weight can enter twice: once in
        // the loop and once here. For a bundle without channels this term is the whole
        // denominator, and the bundle adds 0 to each channel.
        d += vw[r + rows * 49];
        const double share = shares[r + rows * j + rows * nb * s];
        for (std::ptrdiff_t k = 0; k < nch; ++k)
          view[r + rows * k] += p.carriage[k + nch * firms[s]] * p.bundle_channels[j + nb * k] *
                                vw[r + rows * k] / d * share;
      }
  return view;
}

void run(const Problem& p, bool with_a, std::vector<double>* view_a,
         std::vector<double>* view_b) {
  // The zero fill means any NaN found later in view_a was written by the routine.
  view_a->assign(std::size_t(p.rows_a) * p.channels, 0.0);
  view_b->assign(std::size_t(p.rows_b) * p.channels, 0.0);
  menu::MenuViewingInputs in;
  in.n_channels = p.channels;
  in.n_rows_a = p.rows_a;
  in.n_rows_b = p.rows_b;
  in.n_bundles = p.bundles;
  in.carriage = p.carriage.data();
  in.shares_a = with_a ? p.shares_a.data() : nullptr;
  in.shares_b = p.shares_b.data();
  in.viewing_weights_a = p.vw_a.data();
  in.viewing_weights_b = p.vw_b.data();
  in.bundle_channels = p.bundle_channels.data();
  menu::MenuViewingOutputs out;
  out.expected_viewing_a = view_a->data();
  out.expected_viewing_b = view_b->data();
  menu::menu_viewing(in, out);
}

void expect_near_rel(const std::vector<double>& got, const std::vector<double>& want,
                     const char* what) {
  // A size mismatch must stop here, before the loop indexes want by the length of got.
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t e = 0; e < got.size(); ++e)
    ASSERT_NEAR(got[e], want[e], 1e-12 * std::fmax(1.0, std::fabs(want[e])))
        << what << ", element " << e;
}

// A count of 97 leaves one row over for tiles of 16 and of 32, while 64 fills whole tiles for
// both.
TEST(MenuViewing, MatchesTheTermByTermFormulaForBothPopulations) {
  // Row counts around whole tiles of G (kTileRows: 16 rows on AVX2, 32 under
  // AVX-512), more than 50 channels, one bundle.
  const struct { std::int32_t ra, rb, ch, nb; } cases[] = {
      {31, 33, 49, 7}, {64, 5, 3, 20}, {1, 97, 55, 1}, {130, 70, 49, 50}};
  std::uint32_t seed = 1;
  for (const auto& c : cases) {
    const Problem p(c.ra, c.rb, c.ch, c.nb, seed++);
    std::vector<double> va, vb;
    run(p, true, &va, &vb);
    expect_near_rel(va, direct_viewing(p, true), "population A");
    expect_near_rel(vb, direct_viewing(p, false), "population B");
  }
}

// Null shares for A must turn all 54 of its entries into NaN while B, computed in the same call,
// keeps its normal values.
TEST(MenuViewing, WithoutSharesOfPopulationAItsViewingIsNaN) {
  const Problem p(9, 4, 6, 3, 11);
  std::vector<double> va, vb;
  run(p, false, &va, &vb);
  for (double x : va) EXPECT_TRUE(std::isnan(x));
  expect_near_rel(vb, direct_viewing(p, false), "population B");
}

// Having no bundles takes precedence over the null shares of A: its entries stay 0 here instead of
// becoming NaN.
TEST(MenuViewing, NoBundlesLeavesZerosEvenForInfiniteWeights) {
  Problem p(3, 4, 5, 0, 12);
  // This is row 3 of channel 1 in B. Any arithmetic such as 0 x infinity or infinity / infinity
  // would surface as NaN in the result.
  p.vw_b[2] = std::numeric_limits<double>::infinity();
  std::vector<double> va, vb;
  run(p, false, &va, &vb);
  for (double x : va) EXPECT_EQ(x, 0.0);
  for (double x : vb) EXPECT_EQ(x, 0.0);
}

}  // namespace
