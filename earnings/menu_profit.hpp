// What the two bundle-menu profit modules (menu_earnings and
// menu_earnings_presummed) share: bundle prices and margins, the distributor
// level of each row, and everything from the shares on (row profits, fee
// payments, profits by firm, the reversed chosen profit, fee revenue).
//
// Notation (firm f = 1..4, bundle j, channel k, attribute m = 1..5, slot s of
// the population's firm set, f_s its firm, row i with price coefficient y(i)):
//   bundle_price(j, f) = sum over m = 1..5, in order, of attributes(j, m) p_f(m)
//   base_price(f)      = p_f(6)
//   fee_cost(j, f)     = sum over k of (fees(k, f) carriage(k, f)) bundle_channels(j, k)
//   margin(j, f)       = (bundle_price(j, f) + base_price(f)) - fee_cost(j, f)
//   nest(i, s)         = exp(((log W(i, s) + xi(f_s)) + y(i) base_price(f_s)) / outer_scale)
//   D(i)               = ((nest(i, 1) + nest(i, 2)) + nest(i, 3)) + outside_term(i)
//   pi(i, s)           = nest(i, s) / D(i)                   (firm choice probability)
//   shares(i, j, s)    = pi(i, s) within_prob(i, j, s)
//   row_profit(i, s)   = sum over j of margin(j, f_s) shares(i, j, s)
//   fee_detail(i, k, j) = bundle_channels(j, k) x
//       ((shares(i,j,1) carriage(k,f_1)) fees(k,f_1) + (shares(i,j,2) carriage(k,f_2)) fees(k,f_2)
//        + (shares(i,j,3) carriage(k,f_3)) fees(k,f_3))
//   row_fee(i, k)      = sum over j of fee_detail(i, k, j)   (fee_detail is not held)
#pragma once

#include <cstddef>
#include <cstdint>

#include "earnings/profit_common.hpp"

namespace earnings {

// The inputs of the bundle-menu modules: the common inputs, whose prices
// (inputs 2..5) are the 5 attribute prices and then the base price of each
// firm, and the menu.
struct MenuInputs : ProfitInputs {
  std::int32_t n_bundles = 0;                  // rows of input 18
  const double* bundle_channels = nullptr;     // n_bundles x n_channels, input 18
  const double* bundle_attributes = nullptr;   // n_bundles x 5, input 19
};

// Columns of the bundle_price and margin tables (n_bundles x 4).
void menu_bundle_prices(const double* bundle_attributes,     // n_bundles x 5, input 19
                        const double* const* firm_prices,    // 4 x (6 values), inputs 2..5
                        std::ptrdiff_t bundles,
                        double* bundle_price);               // n_bundles x 4

void menu_bundle_margins(const double* bundle_price,         // n_bundles x 4
                         const double* const* firm_prices,   // 4 x (6 values), inputs 2..5
                         const double* carriage,             // n_channels x 4, input 6
                         const double* channel_fees,         // n_channels x 4, input 11
                         const double* bundle_channels,      // n_bundles x n_channels, input 18
                         std::ptrdiff_t channels,
                         std::ptrdiff_t bundles,
                         double* margin);                    // n_bundles x 4

// The firm-level constants of one population's three slots.
struct MenuSlots {
  std::ptrdiff_t column[market::kSlots];  // 0-based firm column of f_s
  double constant[market::kSlots];        // xi(f_s), firm_constants
  double base_price[market::kSlots];      // base_price(f_s)
};

MenuSlots menu_slots(market::Population p, const MenuInputs& in);

// Rows whose distributor level runs through frame::log_array and
// frame::exp_array together.
inline constexpr std::ptrdiff_t kChoiceBlock = 256;

// pi(i, s) of n <= kChoiceBlock rows from their within sums:
//   nest(i, s) = exp(((log W(i, s) + xi(f_s)) + y(i) base_price(f_s)) inv_scale)
//   D(i) = ((nest(i, 1) + nest(i, 2)) + nest(i, 3)) + outside_term(i)
//   pi(i, s) = nest(i, s) / D(i)
// W(i, s) at within_sum[s][i], pi(i, s) at choice[s][i].
void menu_firm_choices(const double* const* within_sum,  // 3 x (n): W(., s)
                       const double* price_coef,         // n: y(i)
                       const MenuSlots& slots,
                       double inv_scale,                 // 1 / outer_scale
                       const double* outside_term,       // n: outside_term(i)
                       std::ptrdiff_t n,
                       double* const* choice);           // 3 x (n): pi(., s)

// A population's distributor level and shares formed tile by tile, just
// before the tile's row terms read them (menu_earnings_presummed, whose
// within-firm terms are inputs): pi(i, s) by menu_firm_choices, then
// shares(i, j, s) = pi(i, s) within_prob(i, j, s), for the rows of the tile.
struct ShareFactors {
  const double* const* within_sum;   // 3 x (rows), W(., s)
  const double* const* within_prob;  // 3 x (rows x n_bundles)
  const double* price_coef;          // rows, y(i)
  const double* outside_term;        // rows, outside_term(i)
  MenuSlots slots;
  double inv_scale;                  // 1 / outer_scale
};

// Margins (menu_bundle_margins), row profits, fee payments, profit_by_firm,
// neg_chosen_profit and, with the switch on, channel_fee_revenue, from the
// bundle prices and both populations' shares: outputs 3 and 4 as already
// written, or, where factors are given for both populations, formed from
// them tile by tile.
void menu_profits(const MenuInputs& in,
                  const ProfitOutputs& out,                 // shares n_rows x n_bundles x 3
                  const double* bundle_price,               // n_bundles x 4 (menu_bundle_prices)
                  const ShareFactors* factors_a = nullptr,  // population A, or nullptr
                  const ShareFactors* factors_b = nullptr); // population B, or nullptr

}  // namespace earnings
