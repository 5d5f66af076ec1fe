function [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] = single_earnings (chosen_firm, firm_price_1, firm_price_2, firm_price_3, firm_price_4, carriage, price_coef_a, channel_utility_a, price_coef_b, channel_utility_b, channel_fees, outer_scale, regime_code, population_weights, fee_revenue_switch, firm_constants, outside_term)
% SINGLE_EARNINGS  Distributor profits when each distributor sells one bundle.
%
%   [negc, profit, shares_a, shares_b, revenue] = single_earnings (c, p1, p2,
%       p3, p4, T, a_A, v_A, a_B, v_B, fee, outer_scale, regime_code, w, fee_on,
%       xi, o)
%
%   Four distributors (firms 1..4); population A is served by firms (1, 3, 4),
%   population B by firms (2, 3, 4); slot s of a population is the s-th firm
%   of its set. Each firm sells everything it carries, weighted by T, at one
%   price p(f). For row i of a population and slot s with firm f:
%     e(i,s) = exp(((a(i) p(f) + xi(f)) + sum_k v(k,i) T(k,f)) / outer_scale)
%     share(i,s) = e(i,s) / (e(i,1) + e(i,2) + e(i,3) + o(i))
%   With C(f) = sum_k fee(k,f) T(k,f) and N(f) the subscribers of firm f
%   (w(1) times its share sum over A plus w(2) times its share sum over B):
%     profit(f) = (p(f) - C(f)) N(f),   negc = 0 - profit(c)
%     revenue(k) = sum_f T(k,f) N(f) fee(k,f)   (only when fee_on is 1)
%   Runs on the calling thread.
%
%   Inputs (n_rows_a = rows of input 7, n_rows_b = rows of input 9,
%   n_channels = rows of input 11):
%     1  chosen_firm         scalar               truncated; must give 1..4
%     2-5 firm_price_1..4    scalar each          bundle price p(f) of firm f
%     6  carriage            n_channels x 4       T(k,f)
%     7  price_coef_a        n_rows_a x 1         a(i), population A
%     8  channel_utility_a   n_channels x n_rows_a  v(k,i), channel-first
%     9  price_coef_b        n_rows_b x 1         a(i), population B
%     10 channel_utility_b   n_channels x n_rows_b  v(k,i), population B
%     11 channel_fees        n_channels x 4       fee(k,f) per subscriber
%     12 outer_scale         scalar               multiplied by its reciprocal
%     13 regime_code         scalar               computes only when exactly 1;
%                                                 otherwise every output is 0 and
%                                                 no other input is checked
%     14 population_weights  2 values             w(1) of A, w(2) of B
%     15 fee_revenue_switch  scalar               exactly 1 turns output 5 on
%     16 firm_constants      4 values             xi(f)
%     17 outside_term        max(n_rows_a, n_rows_b) values
%                                                 o(i), row i of either population
%
%   Outputs:
%     1  neg_chosen_profit   scalar               0 - profit_by_firm(c)
%     2  profit_by_firm      4 x 1                variable profit of firms 1..4
%     3  shares_a            n_rows_a x 3         share of row i at slot s, A
%     4  shares_b            n_rows_b x 3         the same, population B
%     5  channel_fee_revenue n_channels x 1       0 unless fee_revenue_switch is 1
%
%   Errors (identifier single_earnings:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort, notInteger (chosen_firm NaN or outside the 32-bit range),
%   indexOutOfRange (chosen_firm not in 1..4), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('single_earnings:notBuilt', 'single_earnings is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
