// The bundle-menu modules at the benchmark sizes: 49 channels, 50 bundles,
// 10000 rows per population for the profits, 2000 for menu_viewing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "earnings/menu_earnings.hpp"
#include "earnings/menu_earnings_presummed.hpp"
#include "menu_viewing/menu_viewing.hpp"
#include "tests/unit/earnings/profit_problem.hpp"

namespace {

// gen is taken by reference and moves on with each call, so the order of the calls fixes the data.
// Values lie between 0 and scale.
std::vector<double> uniform(std::size_t n, std::mt19937& gen, double scale = 1.0) {
  std::uniform_real_distribution<double> u(0.0, scale);
  std::vector<double> v(n);
  for (double& x : v) x = u(gen);
  return v;
}

void BM_menu_viewing(benchmark::State& state) {
  const std::int32_t rows = 2000, channels = 49, bundles = 50;
  std::mt19937 gen(3);
  const auto carriage = uniform(4 * channels, gen);
  // A row has 50 x 3 = 150 shares, each drawn below 1/150, so that they sum to less than 1.
  const auto shares_a = uniform(std::size_t(rows) * bundles * 3, gen, 1.0 / 150);
  const auto shares_b = uniform(std::size_t(rows) * bundles * 3, gen, 1.0 / 150);
  const auto vw_a = uniform(std::size_t(rows) * 50, gen);
  const auto vw_b = uniform(std::size_t(rows) * 50, gen);
  const auto bundle_channels = uniform(std::size_t(bundles) * channels, gen);
  // view_b takes its size from view_a, which must therefore be declared first; each holds 2000 x
  // 49 = 98000 values.
  std::vector<double> view_a(std::size_t(rows) * channels), view_b(view_a.size());
  menu::MenuViewingInputs in;
  in.n_channels = channels;
  in.n_rows_a = rows;
  in.n_rows_b = rows;
  in.n_bundles = bundles;
  in.carriage = carriage.data();
  in.shares_a = shares_a.data();
  in.shares_b = shares_b.data();
  in.viewing_weights_a = vw_a.data();
  in.viewing_weights_b = vw_b.data();
  in.bundle_channels = bundle_channels.data();
  menu::MenuViewingOutputs out;
  out.expected_viewing_a = view_a.data();
  out.expected_viewing_b = view_b.data();
  for (auto _ : state) {
    menu::menu_viewing(in, out);
    benchmark::DoNotOptimize(view_b.data());
  }
}
BENCHMARK(BM_menu_viewing)->Unit(benchmark::kMillisecond)->UseRealTime();

// A menu problem of the profit modules: chosen firm 3, outer scale 1.3, fee
// revenue on.
struct MenuProfitProblem : test_support::ProfitProblem {
  static constexpr std::int32_t rows = 10000, channels = 49, bundles = 50;
  std::vector<double> bundle_channels, attributes;
  std::vector<double> shares_a, shares_b, revenue;
  double negc = 0.0, profit[4] = {};

  // All draws come from one generator in the order written, so inserting an array changes every
  // later one.
  MenuProfitProblem() {
    n_channels = channels;
    n_rows_a = n_rows_b = rows;
    chosen_firm = 3;
    outer_scale = 1.3;
    weights = {0.4, 0.6};
    constants = {0.1, -0.2, 0.3, 0.0};
    std::mt19937 gen(9);
    for (auto& p : prices) {
      // Six prices per firm: five below 0.3 and the last fixed at 1.0.
      p = uniform(6, gen, 0.3);
      p[5] = 1.0;
    }
    carriage = uniform(4 * channels, gen);
    price_coef_a = uniform(rows, gen);
    // Turns a draw in [0, 1) into a negative coefficient in (-1.5, -0.5].
    for (double& y : price_coef_a) y = -0.5 - y;
    // Both populations share the same price coefficients; their utilities are drawn separately.
    price_coef_b = price_coef_a;
    utility_a = uniform(std::size_t(rows) * channels, gen, 0.1);
    utility_b = uniform(std::size_t(rows) * channels, gen, 0.1);
    fees = uniform(4 * channels, gen, 0.05);
    outside = uniform(rows, gen);
    bundle_channels = uniform(std::size_t(bundles) * channels, gen);
    attributes = uniform(std::size_t(bundles) * 5, gen);
    // 10000 x 50 x 3 = 1500000 shares per population.
    shares_a.resize(std::size_t(rows) * bundles * 3);
    shares_b.resize(shares_a.size());
    revenue.resize(channels);
  }

  // This overload hides the base class's fill, so the call below must be qualified; an unqualified
  // fill(in) would call itself without end. The base part sets the shared inputs and the lines
  // after it add the bundles.
  void fill(earnings::MenuInputs& in) const {
    test_support::ProfitProblem::fill(in);
    in.n_bundles = bundles;
    in.bundle_channels = bundle_channels.data();
    in.bundle_attributes = attributes.data();
  }
  // The pointers lead into this object's own vectors and arrays, so the problem has to outlive the
  // returned struct and must not be copied or moved in between.
  earnings::ProfitOutputs outputs() {
    earnings::ProfitOutputs out;
    out.neg_chosen_profit = &negc;
    out.profit_by_firm = profit;
    out.shares_a = shares_a.data();
    out.shares_b = shares_b.data();
    out.channel_fee_revenue = revenue.data();
    return out;
  }
};

void BM_menu_earnings(benchmark::State& state) {
  MenuProfitProblem m;
  earnings::MenuInputs in;
  m.fill(in);
  const earnings::ProfitOutputs out = m.outputs();
  for (auto _ : state) {
    earnings::menu_earnings(in, out);
    benchmark::DoNotOptimize(m.profit);
  }
}
BENCHMARK(BM_menu_earnings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_menu_earnings_presummed(benchmark::State& state) {
  MenuProfitProblem m;
  std::mt19937 gen(10);
  const std::int32_t rows = m.rows, bundles = m.bundles;
  // Entries 0 to 2 belong to population a and 3 to 5 to population b, one per slot; sums has one
  // value per row, probs one per row and bundle.
  std::vector<double> sums[6], probs[6];
  for (int s = 0; s < 6; ++s) {
    sums[s] = uniform(rows, gen, 10.0);
    // Each probability is drawn below 1/50, so the 50 bundles of a row sum to less than 1.
    probs[s] = uniform(std::size_t(rows) * bundles, gen, 1.0 / bundles);
  }
  earnings::PresummedInputs in;
  // Has to run before the two utilities are cleared, since it fills in the common inputs and could
  // set them again.
  m.fill(in);
  in.channel_utility_a = nullptr;  // not inputs of menu_earnings_presummed
  in.channel_utility_b = nullptr;
  for (int s = 0; s < 3; ++s) {
    in.within_sum_a[s] = sums[s].data();
    // Slot s of population b is entry 3 + s: slot 2 reads sums[5].
    in.within_sum_b[s] = sums[3 + s].data();
    in.within_prob_a[s] = probs[s].data();
    in.within_prob_b[s] = probs[3 + s].data();
  }
  const earnings::ProfitOutputs out = m.outputs();
  for (auto _ : state) {
    earnings::menu_earnings_presummed(in, out);
    benchmark::DoNotOptimize(m.profit);
  }
}
BENCHMARK(BM_menu_earnings_presummed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
