// The bundle-menu modules at the benchmark sizes: 49 channels, 50 bundles,
// 2000 rows per population for menu_viewing.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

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
  for (auto _ : state) {
    menu::menu_viewing(view_a.data(), view_b.data(), carriage.data(), shares_a.data(),
                       shares_b.data(), vw_a.data(), vw_b.data(), bundle_channels.data(),
                       channels, rows, rows, bundles);
    benchmark::DoNotOptimize(view_b.data());
  }
}
BENCHMARK(BM_menu_viewing)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
