// Compute routines of the distributor-profit modules at the benchmark sizes:
// 10000 rows per population, 49 channels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "earnings/itemized_earnings_focal.hpp"
#include "earnings/pick_earnings.hpp"
#include "earnings/single_earnings.hpp"
#include "tests/unit/earnings/profit_problem.hpp"

namespace {

constexpr std::int32_t kRows = 10000;
constexpr std::int32_t kChannels = 49;

// Chosen firm 3, outer scale 1.5, fee revenue on.
struct ProfitProblem : test_support::ProfitProblem {
  std::vector<std::int32_t> pick_index;
  std::vector<double> membership;

  // prices_per_firm is the length of each firm's price vector: 1 for single_earnings, 2 for
  // pick_earnings and 50 for the itemized module. It must be at least 1, as the last element is
  // overwritten below. It also shifts the random stream, so the three benchmarks do not share the
  // same data.
  explicit ProfitProblem(std::int64_t prices_per_firm) {
    n_channels = kChannels;
    n_rows_a = n_rows_b = kRows;
    chosen_firm = 3;
    outer_scale = 1.5;
    weights = {0.4, 0.6};
    constants = {0.1, -0.2, 0.3, 0.0};
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u01(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    const auto fill = [&](std::vector<double>& v, std::int64_t n, auto draw) {
      v.resize(static_cast<std::size_t>(n));
      for (double& x : v) x = draw();
    };
    for (auto& p : prices) fill(p, prices_per_firm, [&] { return 0.6 * u01(rng); });
    // The last price of each firm is replaced by one in [2, 3), while those before it stay below
    // 0.6. With one price per firm the single draw above is overwritten, so only the large price
    // remains.
    for (auto& p : prices) p.back() = 2.0 + u01(rng);
    fill(carriage, kChannels * 4, [&] { return u01(rng) < 0.8 ? 1.0 : 0.0; });
    // Price coefficients are negative for every row, in (-1.5, -0.5].
    fill(price_coef_a, kRows, [&] { return -0.5 - u01(rng); });
    fill(price_coef_b, kRows, [&] { return -0.5 - u01(rng); });
    fill(utility_a, std::int64_t{kRows} * kChannels, [&] { return 0.1 * normal(rng); });
    fill(utility_b, std::int64_t{kRows} * kChannels, [&] { return 0.1 * normal(rng); });
    fill(fees, kChannels * 4, [&] { return 0.05 * u01(rng); });
    fill(outside, kRows, [&] { return 0.5 + u01(rng); });
    // 60 picks per row, each a 1-based channel number from 1 to 49. They are drawn independently,
    // so a row can hold the same channel more than once.
    pick_index.resize(static_cast<std::size_t>(kRows) * 60);
    std::uniform_int_distribution<std::int32_t> channel(1, kChannels);
    for (auto& k : pick_index) k = channel(rng);
    fill(membership, std::int64_t{kRows} * kChannels * 4,
         [&] { return u01(rng) < 0.3 ? 1.0 : 0.0; });
  }
};

// Outputs 1 to 4 and the fee revenue of a profit module.
struct ProfitResults {
  // shares_per_row is 3 for single_earnings and 6 for the other two modules, giving 30000 or 60000
  // values per population.
  explicit ProfitResults(std::size_t shares_per_row)
      : shares_a(kRows * shares_per_row), shares_b(kRows * shares_per_row), revenue(kChannels) {}
  // The pointers refer to members of this object, including the scalar neg and the array profit,
  // so it must stay in place and outlive out; a copy would leave out pointing at the original.
  void fill(earnings::ProfitOutputs& out) {
    out.neg_chosen_profit = &neg;
    out.profit_by_firm = profit;
    out.shares_a = shares_a.data();
    out.shares_b = shares_b.data();
    out.channel_fee_revenue = revenue.data();
  }
  double neg = 0.0, profit[4] = {};
  std::vector<double> shares_a, shares_b, revenue;
};

void BM_single_earnings(benchmark::State& state) {
  const ProfitProblem p(1);
  earnings::ProfitInputs in;
  p.fill(in);
  ProfitResults results(3);
  earnings::ProfitOutputs out;
  results.fill(out);
  for (auto _ : state) {
    earnings::single_earnings(in, out);
    benchmark::DoNotOptimize(out.neg_chosen_profit);
  }
}
BENCHMARK(BM_single_earnings)->Unit(benchmark::kMillisecond);

void BM_pick_earnings(benchmark::State& state) {
  const ProfitProblem p(2);
  earnings::PickInputs in;
  p.fill(in);
  in.outside_term = nullptr;  // not an input of pick_earnings
  // pick_index and membership belong to this file's struct, not to its base, so the inherited fill
  // cannot set them and they are added here.
  in.pick_index = p.pick_index.data();
  in.pick_membership = p.membership.data();
  ProfitResults results(6);
  earnings::ProfitOutputs out;
  results.fill(out);
  for (auto _ : state) {
    earnings::pick_earnings(in, out);
    benchmark::DoNotOptimize(out.neg_chosen_profit);
  }
}
BENCHMARK(BM_pick_earnings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_itemized_earnings_focal(benchmark::State& state) {
  // 50 prices per firm: 49 below 0.6 and a last one in [2, 3).
  const ProfitProblem p(kChannels + 1);
  earnings::ItemizedInputs in;
  p.fill(in);
  in.focal_channel = 7;
  // 10000 x 49 x 3 = 1470000 values per population, about 11.8 MB.
  const std::size_t purchase = std::size_t{kRows} * kChannels * 3;
  ProfitResults results(6);
  std::vector<double> purchase_a(purchase), purchase_b(purchase);
  earnings::ItemizedOutputs out;
  results.fill(out);
  // results.fill sees only the ProfitOutputs part of out, so the two purchase arrays are attached
  // separately.
  out.purchase_a = purchase_a.data();
  out.purchase_b = purchase_b.data();
  for (auto _ : state) {
    earnings::itemized_earnings_focal(in, out);
    benchmark::DoNotOptimize(out.neg_chosen_profit);
  }
}
BENCHMARK(BM_itemized_earnings_focal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
