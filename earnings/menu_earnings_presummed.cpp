#include "earnings/menu_earnings_presummed.hpp"

#include <cstddef>

#include "common/work.hpp"
#include "earnings/menu_profit.hpp"

namespace earnings {

using market::kFirms;
using market::Population;

void menu_earnings_presummed(const PresummedInputs& in, const ProfitOutputs& out) {
  const std::ptrdiff_t bundles = frame::extent(in.n_bundles);

  frame::WorkArray<double> bundle_price(bundles, kFirms);
  menu_bundle_prices(in.bundle_attributes, in.firm_prices, bundles, bundle_price.data());

  // pi(i, s) and shares(i, j, s) = pi(i, s) within_prob(i, j, s), formed by
  // the tiles of the row-term loop just before they read them.
  const double inv_scale = 1.0 / in.outer_scale;
  const ShareFactors factors_a{in.within_sum_a, in.within_prob_a, in.price_coef_a,
                               in.outside_term, menu_slots(Population::a, in), inv_scale};
  const ShareFactors factors_b{in.within_sum_b, in.within_prob_b, in.price_coef_b,
                               in.outside_term, menu_slots(Population::b, in), inv_scale};
  menu_profits(in, out, bundle_price.data(), &factors_a, &factors_b);
}

}  // namespace earnings
