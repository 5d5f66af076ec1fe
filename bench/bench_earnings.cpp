// Compute routines of the distributor-profit modules at the benchmark sizes:
// 10000 rows per population, 49 channels.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "earnings/itemized_earnings_focal.hpp"
#include "earnings/pick_earnings.hpp"
#include "earnings/single_earnings.hpp"

namespace {

// Times three profit routines that share one kind of random problem but differ in how many prices
// each firm sets: 1, 2, or one per channel plus one. Each benchmark draws its ProfitProblem and
// allocates its output buffers before the loop, then calls the routine repeatedly on the same
// memory. The problem is const, so the iterations start from identical inputs. It carries the
// arrays of all three routines, and each call passes the subset it needs.
constexpr std::int32_t kRows = 10000;
constexpr std::int32_t kChannels = 49;

struct ProfitProblem {
  std::vector<double> prices[4], carriage, price_coef_a, price_coef_b, utility_a, utility_b,
      fees, weights{0.4, 0.6}, constants{0.1, -0.2, 0.3, 0.0}, outside;
  std::vector<std::int32_t> pick_index;
  std::vector<double> membership;

  // prices_per_firm must be at least 1, because back() is applied to each price vector. The seed
  // is fixed, so problems built with the same argument are identical; a different argument changes
  // the number of price draws and with it all the arrays that follow.
  explicit ProfitProblem(std::int64_t prices_per_firm) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> u01(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    const auto fill = [&](std::vector<double>& v, std::int64_t n, auto draw) {
      v.resize(static_cast<std::size_t>(n));
      for (double& x : v) x = draw();
    };
    for (auto& p : prices) fill(p, prices_per_firm, [&] { return 0.6 * u01(rng); });
    // Replaces the last price of each firm by one in [2, 3), well above the others, which lie
    // below 0.6. With a single price per firm, as in BM_single_earnings, that large price is the
    // only one.
    for (auto& p : prices) p.back() = 2.0 + u01(rng);
    fill(carriage, kChannels * 4, [&] { return u01(rng) < 0.8 ? 1.0 : 0.0; });
    // The price coefficients lie between -1.5 and -0.5, so they stay strictly negative and bounded
    // away from zero.
    fill(price_coef_a, kRows, [&] { return -0.5 - u01(rng); });
    fill(price_coef_b, kRows, [&] { return -0.5 - u01(rng); });
    // Widening before the multiplication makes the cell count a 64-bit product, here 490,000.
    fill(utility_a, std::int64_t{kRows} * kChannels, [&] { return 0.1 * normal(rng); });
    fill(utility_b, std::int64_t{kRows} * kChannels, [&] { return 0.1 * normal(rng); });
    fill(fees, kChannels * 4, [&] { return 0.05 * u01(rng); });
    fill(outside, kRows, [&] { return 0.5 + u01(rng); });
    pick_index.resize(static_cast<std::size_t>(kRows) * 60);
    // Both bounds are inclusive, so the picks are 1-based channel numbers from 1 to 49, 60 for
    // each row.
    std::uniform_int_distribution<std::int32_t> channel(1, kChannels);
    for (auto& k : pick_index) k = channel(rng);
    fill(membership, std::int64_t{kRows} * kChannels * 4,
         [&] { return u01(rng) < 0.3 ? 1.0 : 0.0; });
  }
};

void BM_single_earnings(benchmark::State& state) {
  const ProfitProblem p(1);
  // Three share columns per row for this routine; the other two benchmarks allocate six.
  std::vector<double> neg(1), profit(4), shares_a(kRows * 3), shares_b(kRows * 3),
      revenue(kChannels);
  for (auto _ : state) {
    earnings::single_earnings(neg.data(), profit.data(), shares_a.data(), shares_b.data(),
                              revenue.data(), 3, p.prices[0].data(), p.prices[1].data(),
                              p.prices[2].data(), p.prices[3].data(), p.carriage.data(),
                              p.price_coef_a.data(), p.utility_a.data(), p.price_coef_b.data(),
                              p.utility_b.data(), p.fees.data(), 1.5, p.weights.data(), 1.0,
                              p.constants.data(), p.outside.data(), kChannels, kRows, kRows);
    benchmark::DoNotOptimize(neg.data());
  }
}
// Without UseRealTime the iteration count follows the CPU time of the main thread, unlike the two
// registrations below.
BENCHMARK(BM_single_earnings)->Unit(benchmark::kMillisecond);

void BM_pick_earnings(benchmark::State& state) {
  const ProfitProblem p(2);
  std::vector<double> neg(1), profit(4), shares_a(kRows * 6), shares_b(kRows * 6),
      revenue(kChannels);
  for (auto _ : state) {
    // The constants come before the weights here, the reverse of the other two calls. Both are
    // plain double pointers, so a swap would compile, and the two-element weights would then stand
    // where four constants are passed. This call takes pick_index and membership in place of the
    // outside array.
    earnings::pick_earnings(neg.data(), profit.data(), shares_a.data(), shares_b.data(),
                            revenue.data(), 3, p.prices[0].data(), p.prices[1].data(),
                            p.prices[2].data(), p.prices[3].data(), p.carriage.data(),
                            p.price_coef_a.data(), p.utility_a.data(), p.price_coef_b.data(),
                            p.utility_b.data(), p.fees.data(), 1.5, p.constants.data(),
                            p.weights.data(), 1.0, p.pick_index.data(), p.membership.data(),
                            kChannels, kRows, kRows);
    benchmark::DoNotOptimize(neg.data());
  }
}
BENCHMARK(BM_pick_earnings)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_itemized_earnings_focal(benchmark::State& state) {
  // One price per channel plus a final one, 50 per firm, with the final one in the higher range.
  const ProfitProblem p(kChannels + 1);
  // Entries per population of the purchase output, 10000 x 49 x 3 = 1.47 million. These two
  // buffers are outputs that only this routine fills.
  const std::int64_t purchase = std::int64_t{kRows} * kChannels * 3;
  std::vector<double> neg(1), profit(4), shares_a(kRows * 6), shares_b(kRows * 6),
      purchase_a(purchase), purchase_b(purchase), revenue(kChannels);
  for (auto _ : state) {
    earnings::itemized_earnings_focal(
        neg.data(), profit.data(), shares_a.data(), shares_b.data(), purchase_a.data(),
        purchase_b.data(), revenue.data(), 3, p.prices[0].data(), p.prices[1].data(),
        p.prices[2].data(), p.prices[3].data(), p.carriage.data(), p.price_coef_a.data(),
        p.utility_a.data(), p.price_coef_b.data(), p.utility_b.data(), p.fees.data(), 1.5,
        p.weights.data(), 1.0, p.constants.data(), p.outside.data(), 7, kChannels, kRows,
        kRows);
    benchmark::DoNotOptimize(neg.data());
  }
}
BENCHMARK(BM_itemized_earnings_focal)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
