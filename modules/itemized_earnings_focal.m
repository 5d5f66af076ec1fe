function [neg_chosen_profit, profit_by_firm, shares_a, shares_b, purchase_a, purchase_b, channel_fee_revenue] = itemized_earnings_focal (chosen_firm, firm_prices_1, firm_prices_2, firm_prices_3, firm_prices_4, carriage, price_coef_a, channel_utility_a, price_coef_b, channel_utility_b, channel_fees, outer_scale, regime_code, population_weights, fee_revenue_switch, firm_constants, outside_term, focal_channel)
% ITEMIZED_EARNINGS_FOCAL  Distributor profits when channels are sold one by
% one and one focal channel c is left out of, or added to, the purchase.
%
%   [negc, profit, shares_a, shares_b, purchase_a, purchase_b, revenue] =
%       itemized_earnings_focal (cf, p1, p2, p3, p4, T, a_A, v_A, a_B, v_B, fee,
%                                outer_scale, regime_code, w, fee_on, xi, o, c)
%
%   Population A is served by firms (1, 3, 4), population B by (2, 3, 4);
%   slot s is the s-th firm of the population's set. Row i buys channel k
%   (k ~= c) from the firm f of slot s when p_f(k) <= v(i,k) / (0 - a(i)) and
%   T(k,f) is exactly 1 (equality buys, NaN never does); the purchase entry
%   of the focal channel holds T(c,f) itself. Each firm offers product 1 (the
%   bought channels without c) and product 2 (with c at weight T(c,f)); with
%   P, V, F the sums of price, value and fee over the purchase entries:
%     x1 = ((P - p_f(c) T(c,f)) a + (V - T(c,f) v(c))) / 0.3,  x2 = (P a + V) / 0.3
%     N(s) = exp(((a b(f) + xi(f)) + 0.3 log(exp(x1) + exp(x2))) / outer_scale)
%     share(i,s,p) = N(s) / (N(1) + N(2) + N(3) + o(i)) * exp(x_p) / (exp(x1) + exp(x2))
%   Margins m1 = b(f) - (p_f(c) - fee(c,f)) T(c,f) + P - F and m2 = b(f) + P - F
%   give the row profits m1 share(i,s,1) + m2 share(i,s,2), summed over rows
%   and weighted by population into the firms' profits. The row loops run on
%   a team of 6 threads; results do not depend on the team.
%
%   Inputs (n_rows_a = rows of input 7, n_rows_b = rows of input 9,
%   n_channels = rows of input 11):
%     1  chosen_firm         scalar                 truncated; must give 1..4
%     2-5 firm_prices_1..4   n_channels + 1 values  p_f(k) of each channel, then
%                                                   base_price b(f)
%     6  carriage            n_channels x 4         T(k,f)
%     7  price_coef_a        n_rows_a x 1           a(i), population A
%     8  channel_utility_a   n_rows_a x n_channels  v(i,k), population A
%     9  price_coef_b        n_rows_b x 1           a(i), population B
%     10 channel_utility_b   n_rows_b x n_channels  v(i,k), population B
%     11 channel_fees        n_channels x 4         fee(k,f) per subscriber
%     12 outer_scale         scalar                 multiplied by its reciprocal
%     13 regime_code         scalar                 computes only when exactly 4;
%                                                   otherwise every output is 0 and
%                                                   no other input is checked
%     14 population_weights  2 values               w(1) of A, w(2) of B
%     15 fee_revenue_switch  scalar                 exactly 1 turns output 7 on
%     16 firm_constants      4 values               xi(f)
%     17 outside_term        max(n_rows_a, n_rows_b) values
%                                                   o(i), row i of either population
%     18 focal_channel       scalar                 c, truncated; must give
%                                                   1..n_channels
%
%   Outputs:
%     1  neg_chosen_profit   scalar                 0 - profit_by_firm(cf)
%     2  profit_by_firm      4 x 1                  variable profit of firms 1..4
%     3  shares_a            n_rows_a x 3 x 2       share(i,s,p), population A
%     4  shares_b            n_rows_b x 3 x 2       the same, population B
%     5  purchase_a          n_rows_a x n_channels x 3  purchase entries (i,k,s)
%     6  purchase_b          n_rows_b x n_channels x 3  the same, population B
%     7  channel_fee_revenue n_channels x 1         population-weighted fee
%                                                   payments; 0 unless input 15 is 1
%
%   Errors (identifier itemized_earnings_focal:<reason>): nrhs, nlhs,
%   notRealDouble, tooShort, notInteger (chosen_firm or focal_channel NaN or
%   outside the 32-bit range), indexOutOfRange (chosen_firm not in 1..4,
%   focal_channel not in 1..n_channels), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('itemized_earnings_focal:notBuilt', 'itemized_earnings_focal is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
