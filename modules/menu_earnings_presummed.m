function [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] = menu_earnings_presummed (chosen_firm, firm_prices_1, firm_prices_2, firm_prices_3, firm_prices_4, carriage, price_coef_a, unused_8, price_coef_b, unused_10, channel_fees, outer_scale, unused_13, population_weights, fee_revenue_switch, firm_constants, outside_term, bundle_channels, bundle_attributes, unused_20, within_sum_a_1, within_sum_a_2, within_sum_a_3, within_prob_a_1, within_prob_a_2, within_prob_a_3, unused_27, within_sum_b_1, within_sum_b_2, within_sum_b_3, within_prob_b_1, within_prob_b_2, within_prob_b_3)
% MENU_EARNINGS_PRESUMMED  Bundle-menu profits from given within-firm sums and probabilities.
%
%   [negc, profit, shares_a, shares_b, revenue] = menu_earnings_presummed (c,
%       p1, p2, p3, p4, T, y_A, ~, y_B, ~, fee, outer_scale, ~, w, fee_on, xi,
%       o, B, X, ~, Wa1, Wa2, Wa3, Qa1, Qa2, Qa3, ~, Wb1, Wb2, Wb3, Qb1, Qb2, Qb3)
%
%   menu_earnings with the within-firm step taken out: the within-firm sum
%   W(i,s) and probabilities within_prob(i,j,s) of each population and firm
%   slot s are inputs (Wa<s>, Qa<s> for population A, slot s = firm 1, 3, 4;
%   Wb<s>, Qb<s> for population B, slot s = firm 2, 3, 4), used as given:
%   nothing normalises within_prob over bundles or tests it against W.
%     nest(i,s) = exp((log W(i,s) + xi(f_s) + y(i) p_{f_s}(6)) / outer_scale)
%     pi(i,s)   = nest(i,s) / (nest(i,1) + nest(i,2) + nest(i,3) + o(i))
%     share(i,j,s) = pi(i,s) within_prob(i,j,s)
%   Margins, profits, negc and revenue follow as in menu_earnings (see
%   help menu_earnings). Passed the within terms that menu_earnings forms,
%   it returns menu_earnings' outputs (to rounding).
%
%   Inputs (n_rows_a = rows of input 7, n_rows_b = rows of input 9,
%   n_channels = rows of input 11, n_bundles = rows of input 18):
%     1-7, 9, 11, 12, 14-19  as the inputs of menu_earnings
%     8, 10, 13, 20, 27      (not read) any
%     21-23 within_sum_a_1..3   n_rows_a values each        W(i,s), population A
%     24-26 within_prob_a_1..3  n_rows_a x n_bundles each   within_prob(i,j,s), A
%     28-30 within_sum_b_1..3   n_rows_b values each        W(i,s), population B
%     31-33 within_prob_b_1..3  n_rows_b x n_bundles each   within_prob(i,j,s), B
%
%   Outputs: as menu_earnings:
%     1  neg_chosen_profit   scalar                      0 - profit_by_firm(c)
%     2  profit_by_firm      4 x 1                       variable profit of firms 1..4
%     3  shares_a            n_rows_a x n_bundles x 3    share(i,j,s), population A
%     4  shares_b            n_rows_b x n_bundles x 3    share(i,j,s), population B
%                                                        (input 3 of menu_viewing)
%     5  channel_fee_revenue n_channels x 1              0 unless fee_revenue_switch is 1
%
%   Errors (identifier menu_earnings_presummed:<reason>): nrhs, nlhs,
%   notRealDouble, tooShort (an input holding fewer values than its shape
%   above), notInteger (chosen_firm NaN or outside the 32-bit range),
%   indexOutOfRange (chosen_firm not in 1..4), tooLarge, outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('menu_earnings_presummed:notBuilt', 'menu_earnings_presummed is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
