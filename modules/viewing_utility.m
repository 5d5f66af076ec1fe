function [exp_viewing_utility_1, exp_viewing_utility_2, time_share_1, time_share_2, exp_viewing_utility_base] = viewing_utility (channel_attribute_coef, household_template, normal_taste_weight, channel_threshold, draw_mixing_matrix, household_attributes, threshold_draw, normal_draw, unused_9, unused_10, market_channel_weight, year_channel_weight, unused_13, attribute_index_a, attribute_index_b, market_year, utility_scale)
% VIEWING_UTILITY  Exponentiated viewing utilities and time shares per market and household.
%
%   [E1, E2, s1, s2, E0] = viewing_utility (coef, households, w, thresholds, M,
%       attributes, threshold_draw, normal_draw, ~, ~, market_weight,
%       year_weight, ~, index_a, index_b, market_year, utility_scale)
%
%   For household i of market m, with channels j = 1..n (channel n is the
%   reference channel), normal draws e = normal_draw(:, i, m) and attributes
%   a_k = household_attributes(A, B, i, k), A = index_a(m), B = index_b(m):
%     z(j)   = sum_k M(j,k) e(k)
%     ind(j) = 0 if threshold_draw(j,i,m) > channel_threshold(j, cell), else 1
%              (NaN gives 1); 0 for every channel of a household without a cell
%     c(j)   = (w(j) (-log Phi(z(j))) + sum_k coef(j,k) a_k) ind(j)
%     u1(j)  = c(j) market_channel_weight(m, j+1), u2(j) = c(j) year_channel_weight(Y-1996, j)
%              for j < n (column 1 of market_channel_weight is never read);
%              u1(n) = u2(n) = c(n)
%     S      = sum_j u(j) + 1e-7,   s(j) = u(j) / S
%     x      = sum_j c(j) log(10080 s(j) + 1) - c(n) 9.218407743053941
%     E      = exp(utility_scale x)
%   per weighting scheme 1 and 2. Phi is the normal distribution function by
%   Abramowitz and Stegun 26.2.17 with single-precision constants. The cell
%   (1..8) comes from attributes 1 and 3 (each exactly 0 or 1) and 7 (at or
%   below 0.55, or above): (1,1): 4 / 1, (1,0): 3 / 2, (0,1): 8 / 5,
%   (0,0): 7 / 6; any other attribute 1 or 3, or a NaN attribute 7, gives no cell.
%
%   Inputs (n = rows of input 1, H = columns of input 2, nm = rows of input 15):
%     1  channel_attribute_coef  n x 7             coefficient of attribute k in channel j's taste
%     2  household_template      any x H           only its column count is used
%     3  normal_taste_weight     n                 weight of the normal taste term
%     4  channel_threshold       n x 8             threshold of channel j in cell c
%     5  draw_mixing_matrix      n x n             M
%     6  household_attributes    210 x 110 x H x 7 attributes by market indices (A, B)
%     7  threshold_draw          n x H x nm        compared with the thresholds
%     8  normal_draw             n x H x nm        standard normal draws e
%     9, 10 (not read)           any
%     11 market_channel_weight   nm x n            scheme 1 weights (columns 2..n)
%     12 year_channel_weight     11 x (n - 1)      scheme 2 weights, row market_year - 1996
%     13 (not read)              any
%     14 attribute_index_a       nm                1..210 after truncation
%     15 attribute_index_b       nm                1..110 after truncation
%     16 market_year             nm                1997..2007 after truncation
%     17 utility_scale           scalar            multiplies the viewing exponent
%   With n = 1 neither weight table is read.
%
%   Outputs:
%     1  exp_viewing_utility_1     nm x H          E under scheme 1
%     2  exp_viewing_utility_2     nm x H          E under scheme 2
%     3  time_share_1              n x H x nm      s under scheme 1
%     4  time_share_2              n x H x nm      s under scheme 2
%     5  exp_viewing_utility_base  nm x H          all ones
%
%   Markets run on a requested team of 12 threads, 3000 markets per chunk.
%
%   Errors (identifier viewing_utility:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort (an input holds fewer values than its shape above, or n = 0),
%   notInteger (NaN or a value outside the 32-bit range in inputs 14 to 16),
%   indexOutOfRange (an attribute index or year outside its range), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('viewing_utility:notBuilt', 'viewing_utility is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
