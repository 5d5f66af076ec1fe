function [exponent_derivative_1, exponent_derivative_2, time_share_derivative_1, time_share_derivative_2, exponent_derivative_base] = viewing_utility_deriv (channel_attribute_coef, household_template, normal_taste_weight, channel_threshold, draw_mixing_matrix, household_attributes, threshold_draw, normal_draw, unused_9, unused_10, market_channel_weight, year_channel_weight, unused_13, attribute_index_a, attribute_index_b, market_year, utility_scale, parameter_kind, parameter_row, parameter_col, channel_indicator, channel_taste, weighted_taste_1, weighted_taste_2, taste_total_1, taste_total_2, exp_viewing_utility_1, exp_viewing_utility_2, time_share_1, time_share_2, log_minutes_1, log_minutes_2, taste_mixing_derivative, neg_log_cdf)
% VIEWING_UTILITY_DERIV  Response of the viewing model to one parameter.
%
%   [dx1, dx2, ds1, ds2, dx0] = viewing_utility_deriv (<inputs 1 to 17 of
%       viewing_utility>, kind, row, col, <the 14 outputs of viewing_utility_parts>)
%
%   At the point that viewing_utility_parts evaluated, returns for every
%   household i of every market m the first-order response of its time
%   shares and of its two viewing exponents (without utility_scale) to one
%   parameter (r = row, k = col, both truncated):
%     kind 1: draw_mixing_matrix(r, k) and (k, r) together; r, k in 1..n
%     kind 2: channel_attribute_coef(r, k); k in 1..7
%     kind 3: normal_taste_weight(r); col is not read; r = n gives zeros
%   Under kinds 2 and 3 a row outside 1..n selects no channel (zero responses).
%   With dc(j) the taste derivative (nonzero only at the selected channels,
%   and only where channel_indicator is exactly 1), weights as in the model
%   (1 for the reference channel n), per weighting scheme:
%     du(j) = dc(j) weight(j),  dS = sum_j du(j)
%     ds(j) = (du(j) S - dS u(j)) / (S S)
%     dx    = sum_j [dc(j) L(j) + c(j) (10080 ds(j)) / (1 + 10080 s(j))] - dc(n) 9.218407743053941
%   Under kind 1, dc(r) = taste_mixing_derivative(r, k, i, m) and
%   dc(k) = taste_mixing_derivative(k, r, i, m) (once when r = k); under kind
%   2, dc(r) = a_k; under kind 3, dc(r) = neg_log_cdf(r, i, m).
%
%   Inputs (n = rows of input 1, H = columns of input 2, nm = rows of input 15):
%     1 to 17   as viewing_utility; read: 6, 11, 12, 14, 15, 16; of 1 and 2
%               only the row and column counts; 3 to 5, 7 to 10, 13, 17 not read
%     18 parameter_kind           scalar          1, 2 or 3
%     19 parameter_row            scalar          r
%     20 parameter_col            scalar          k (not read under kind 3)
%     21 to 34  the viewing parts, outputs 1 to 14 of viewing_utility_parts
%               for the same dimensions; 27 and 28 are not read, 33 only under
%               kind 1, 34 only under kind 3 (others may pass [] there)
%
%   Outputs:
%     1  exponent_derivative_1     nm x H       dx under scheme 1
%     2  exponent_derivative_2     nm x H       dx under scheme 2
%     3  time_share_derivative_1   n x H x nm   ds under scheme 1
%     4  time_share_derivative_2   n x H x nm   ds under scheme 2
%     5  exponent_derivative_base  nm x H       all zeros
%
%   Markets run on a requested team of 4 threads, 3000 markets per chunk.
%
%   Errors (identifier viewing_utility_deriv:<reason>): nrhs, nlhs,
%   notRealDouble, tooShort (an input it reads holds fewer values than its
%   shape, or n = 0), notInteger, indexOutOfRange (an attribute index or year
%   outside its range; under kind 1 a row or column outside 1..n; under kind
%   2 a column outside 1..7), badValue (a kind other than 1, 2 or 3), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('viewing_utility_deriv:notBuilt', 'viewing_utility_deriv is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
