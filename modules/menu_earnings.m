function [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] = menu_earnings (chosen_firm, firm_prices_1, firm_prices_2, firm_prices_3, firm_prices_4, carriage, price_coef_a, channel_utility_a, price_coef_b, channel_utility_b, channel_fees, outer_scale, unused_13, population_weights, fee_revenue_switch, firm_constants, outside_term, bundle_channels, bundle_attributes)
% MENU_EARNINGS  Distributor profits under a menu of bundles priced by their attributes.
%
%   [negc, profit, shares_a, shares_b, revenue] = menu_earnings (c, p1, p2, p3,
%       p4, T, y_A, v_A, y_B, v_B, fee, outer_scale, ~, w, fee_on, xi, o, B, X)
%
%   Four distributors (firms 1..4); population A is served by firms (1, 3, 4),
%   population B by firms (2, 3, 4); slot s of a population is the s-th firm
%   f_s of its set. Every firm offers every bundle j (row j of B) with the
%   channels it carries. Firm f's prices p_f hold 5 attribute prices and its
%   base price p_f(6):
%     P(j,f)   = sum over m = 1..5 of X(j,m) p_f(m)          (bundle price)
%     e(i,j,s) = exp(P(j,f_s) y(i) + sum_k T(k,f_s) B(j,k) v(i,k))
%     W(i,s)   = sum_j e(i,j,s),   within_prob(i,j,s) = e(i,j,s) / W(i,s)
%     nest(i,s) = exp((log W(i,s) + xi(f_s) + y(i) p_{f_s}(6)) / outer_scale)
%     pi(i,s)  = nest(i,s) / (nest(i,1) + nest(i,2) + nest(i,3) + o(i))
%     share(i,j,s) = pi(i,s) within_prob(i,j,s)
%   Margins and profits, with F(j,f) = sum_k fee(k,f) T(k,f) B(j,k):
%     M(j,f) = P(j,f) + p_f(6) - F(j,f)
%     profit(f) = sum over the populations firm f serves of w(P) times
%                 sum over rows i and bundles j of M(j,f) share(i,j,s),
%     negc = 0 - profit(c)
%     revenue(k) = sum over both populations of w(P) times sum over rows i,
%                  bundles j and slots s of B(j,k) share(i,j,s) T(k,f_s) fee(k,f_s)
%                  (only when fee_on is exactly 1; otherwise 0)
%   Each row's shares over bundles and slots and its outside share
%   o(i) / (nest(i,1) + nest(i,2) + nest(i,3) + o(i)) add up to 1.
%
%   Inputs (n_rows_a = rows of input 7, n_rows_b = rows of input 9,
%   n_channels = rows of input 11, n_bundles = rows of input 18):
%     1  chosen_firm         scalar                 truncated; must give 1..4
%     2-5 firm_prices_1..4   6 values each          5 attribute prices, base price
%     6  carriage            n_channels x 4         T(k,f)
%     7  price_coef_a        n_rows_a x 1           y(i), population A
%     8  channel_utility_a   n_rows_a x n_channels  v(i,k), population A
%     9  price_coef_b        n_rows_b x 1           y(i), population B
%     10 channel_utility_b   n_rows_b x n_channels  v(i,k), population B
%     11 channel_fees        n_channels x 4         fee(k,f) per subscriber
%     12 outer_scale         scalar                 multiplied by its reciprocal
%     13 (not read)          any
%     14 population_weights  2 values               w(A), w(B)
%     15 fee_revenue_switch  scalar                 exactly 1 turns output 5 on
%     16 firm_constants      4 values               xi(f)
%     17 outside_term        max(n_rows_a, n_rows_b) values
%                                                   o(i), row i of either population
%     18 bundle_channels     n_bundles x n_channels B(j,k)
%     19 bundle_attributes   n_bundles x 5          X(j,m)
%
%   Outputs:
%     1  neg_chosen_profit   scalar                      0 - profit_by_firm(c)
%     2  profit_by_firm      4 x 1                       variable profit of firms 1..4
%     3  shares_a            n_rows_a x n_bundles x 3    share(i,j,s), population A
%     4  shares_b            n_rows_b x n_bundles x 3    share(i,j,s), population B
%                                                        (input 3 of menu_viewing)
%     5  channel_fee_revenue n_channels x 1              0 unless fee_revenue_switch is 1
%
%   Errors (identifier menu_earnings:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort (an input holding fewer values than its shape above),
%   notInteger (chosen_firm NaN or outside the 32-bit range), indexOutOfRange
%   (chosen_firm not in 1..4), tooLarge, outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('menu_earnings:notBuilt', 'menu_earnings is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
