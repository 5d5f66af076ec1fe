// The bundle-menu modules at the benchmark sizes: 49 channels, 50 bundles,
// 10000 rows per population for the profits, 2000 for menu_viewing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "earnings/menu_earnings.hpp"
#include "earnings/menu_earnings_presummed.hpp"
#include "menu_viewing/menu_viewing.hpp"

namespace {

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
  const auto shares_a = uniform(std::size_t(rows) * bundles * 3, gen, 1.0 / 150);
  const auto shares_b = uniform(std::size_t(rows) * bundles * 3, gen, 1.0 / 150);
  const auto vw_a = uniform(std::size_t(rows) * 50, gen);
  const auto vw_b = uniform(std::size_t(rows) * 50, gen);
  const auto bundle_channels = uniform(std::size_t(bundles) * channels, gen);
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

// A menu problem of the profit modules, with the fee revenue switched on.
struct MenuProfitProblem {
  static constexpr std::int32_t rows = 10000, channels = 49, bundles = 50;
  std::vector<double> prices[4], carriage, price_coef_a, utility_a, price_coef_b, utility_b,
      fees, outside, bundle_channels, attributes;
  double weights[2] = {0.4, 0.6}, constants[4] = {0.1, -0.2, 0.3, 0.0};
  std::vector<double> shares_a, shares_b, revenue;
  double negc = 0.0, profit[4] = {};

  MenuProfitProblem() {
    std::mt19937 gen(9);
    for (auto& p : prices) {
      p = uniform(6, gen, 0.3);
      p[5] = 1.0;
    }
    carriage = uniform(4 * channels, gen);
    price_coef_a = uniform(rows, gen);
    for (double& y : price_coef_a) y = -0.5 - y;
    price_coef_b = price_coef_a;
    utility_a = uniform(std::size_t(rows) * channels, gen, 0.1);
    utility_b = uniform(std::size_t(rows) * channels, gen, 0.1);
    fees = uniform(4 * channels, gen, 0.05);
    outside = uniform(rows, gen);
    bundle_channels = uniform(std::size_t(bundles) * channels, gen);
    attributes = uniform(std::size_t(bundles) * 5, gen);
    shares_a.resize(std::size_t(rows) * bundles * 3);
    shares_b.resize(shares_a.size());
    revenue.resize(channels);
  }
};

void BM_menu_earnings(benchmark::State& state) {
  MenuProfitProblem m;
  for (auto _ : state) {
    earnings::menu_earnings(&m.negc, m.profit, m.shares_a.data(), m.shares_b.data(),
                            m.revenue.data(), 3, m.prices[0].data(), m.prices[1].data(),
                            m.prices[2].data(), m.prices[3].data(), m.carriage.data(),
                            m.price_coef_a.data(), m.utility_a.data(), m.price_coef_b.data(),
                            m.utility_b.data(), m.fees.data(), 1.3, m.weights, 1.0,
                            m.constants, m.outside.data(), m.bundle_channels.data(),
                            m.attributes.data(), m.channels, m.rows, m.rows, m.bundles);
    benchmark::DoNotOptimize(m.profit);
  }
}
BENCHMARK(BM_menu_earnings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_menu_earnings_presummed(benchmark::State& state) {
  MenuProfitProblem m;
  std::mt19937 gen(10);
  const std::int32_t rows = m.rows, bundles = m.bundles;
  std::vector<double> sums[6], probs[6];
  for (int s = 0; s < 6; ++s) {
    sums[s] = uniform(rows, gen, 10.0);
    probs[s] = uniform(std::size_t(rows) * bundles, gen, 1.0 / bundles);
  }
  const double* sum_a[3] = {sums[0].data(), sums[1].data(), sums[2].data()};
  const double* sum_b[3] = {sums[3].data(), sums[4].data(), sums[5].data()};
  const double* prob_a[3] = {probs[0].data(), probs[1].data(), probs[2].data()};
  const double* prob_b[3] = {probs[3].data(), probs[4].data(), probs[5].data()};
  for (auto _ : state) {
    earnings::menu_earnings_presummed(
        &m.negc, m.profit, m.shares_a.data(), m.shares_b.data(), m.revenue.data(), 3,
        m.prices[0].data(), m.prices[1].data(), m.prices[2].data(), m.prices[3].data(),
        m.carriage.data(), m.price_coef_a.data(), m.price_coef_b.data(), m.fees.data(), 1.3,
        m.weights, 1.0, m.constants, m.outside.data(), m.bundle_channels.data(),
        m.attributes.data(), sum_a, prob_a, sum_b, prob_b, m.channels, rows, rows, bundles);
    benchmark::DoNotOptimize(m.profit);
  }
}
BENCHMARK(BM_menu_earnings_presummed)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
