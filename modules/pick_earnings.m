function [neg_chosen_profit, profit_by_firm, shares_a, shares_b, channel_fee_revenue] = pick_earnings (chosen_firm, firm_prices_1, firm_prices_2, firm_prices_3, firm_prices_4, carriage, price_coef_a, channel_utility_a, price_coef_b, channel_utility_b, channel_fees, outer_scale, firm_constants, population_weights, fee_revenue_switch, pick_lists, pick_membership)
% PICK_EARNINGS  Distributor profits when each row may pick 15 channels
% beside the distributor's whole carried bundle.
%
%   [negc, profit, shares_a, shares_b, revenue] = pick_earnings (c, p1, p2,
%       p3, p4, T, a_A, v_A, a_B, v_B, fee, outer_scale, xi, w, fee_on, L, M)
%
%   Population A is served by firms (1, 3, 4), population B by (2, 3, 4);
%   slot s is the s-th firm of the population's set. Each firm f offers row
%   r product 1, the 15 channels L(r,:,f) at the pick price (each at its own
%   value and fee, carriage not applied; a channel listed twice counts twice),
%   and product 2, every channel weighted by T(:,f), at the carried price:
%     E1 = exp((a(r) pick_price(f) + sum_k v(r, L(r,k,f))) * 3.3333333333333335)
%     E2 = exp((a(r) carried_price(f) + sum_c v(r,c) T(c,f)) * 3.3333333333333335)
%     N(s) = exp((0.3 log(E1 + E2) + xi(f)) / outer_scale)
%     share(r,p,s) = N(s) / (N(1) + N(2) + N(3) + 1) * E_p / (E1 + E2)
%   Margins: pick_price - sum_k fee(L(r,k,f), f) and carried_price -
%   sum_c fee(c,f) T(c,f). Fee payments (fee_on exactly 1) of channel c:
%   sum_s (M(r,c,f_s) share(r,1,s) + share(r,2,s)) fee(c,f_s) T(c,f_s),
%   weighted by population and summed over rows. Row r of population B reads
%   row r of L and M, so population B may not have more rows than A. The
%   row profits run on the runtime's default team; results do not depend on it.
%
%   Inputs (n_rows_a = rows of input 7, n_rows_b = rows of input 9,
%   n_channels = rows of input 11):
%     1  chosen_firm         scalar                 truncated; must give 1..4
%     2-5 firm_prices_1..4   2 values each          pick_price, carried_price
%     6  carriage            n_channels x 4         T(c,f)
%     7  price_coef_a        n_rows_a x 1           a(r), population A
%     8  channel_utility_a   n_rows_a x n_channels  v(r,c), population A
%     9  price_coef_b        n_rows_b x 1           a(r), population B; n_rows_b
%                                                   must not exceed n_rows_a
%     10 channel_utility_b   n_rows_b x n_channels  v(r,c), population B
%     11 channel_fees        n_channels x 4         fee(c,f) per subscriber
%     12 outer_scale         scalar                 multiplied by its reciprocal
%     13 firm_constants      4 values               xi(f)
%     14 population_weights  2 values               w(1) of A, w(2) of B
%     15 fee_revenue_switch  scalar                 exactly 1 turns output 5 on
%     16 pick_lists          n_rows_a x 15 x 4      channel numbers L(r,k,f),
%                                                   truncated; those read (firms 1,
%                                                   3, 4 for rows of A, firm 2 for
%                                                   rows of B) must give 1..n_channels
%     17 pick_membership     n_rows_a x n_channels x 4  M(r,c,f); read (and
%                                                   checked) only when input 15 is 1
%
%   Outputs:
%     1  neg_chosen_profit   scalar                 0 - profit_by_firm(c)
%     2  profit_by_firm      4 x 1                  variable profit of firms 1..4
%     3  shares_a            n_rows_a x 2 x 3       share(r,p,s), population A
%     4  shares_b            n_rows_b x 2 x 3       the same, population B
%     5  channel_fee_revenue n_channels x 1         0 unless input 15 is 1
%
%   Errors (identifier pick_earnings:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort, notInteger (chosen_firm or a pick list entry NaN or outside the
%   32-bit range), indexOutOfRange (chosen_firm not in 1..4, a pick list entry
%   not in 1..n_channels, more rows in population B than in A), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('pick_earnings:notBuilt', 'pick_earnings is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
