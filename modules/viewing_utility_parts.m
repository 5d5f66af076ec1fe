function [channel_indicator, channel_taste, weighted_taste_1, weighted_taste_2, taste_total_1, taste_total_2, exp_viewing_utility_1, exp_viewing_utility_2, time_share_1, time_share_2, log_minutes_1, log_minutes_2, taste_mixing_derivative, neg_log_cdf] = viewing_utility_parts (channel_attribute_coef, household_template, normal_taste_weight, channel_threshold, draw_mixing_matrix, household_attributes, threshold_draw, normal_draw, unused_9, unused_10, market_channel_weight, year_channel_weight, unused_13, attribute_index_a, attribute_index_b, market_year, utility_scale)
% VIEWING_UTILITY_PARTS  The viewing model with its intermediate arrays and derivative pieces.
%
%   [ind, c, u1, u2, S1, S2, E1, E2, s1, s2, L1, L2, dM, nlc] = viewing_utility_parts (
%       coef, households, w, thresholds, M, attributes, threshold_draw,
%       normal_draw, ~, ~, market_weight, year_weight, ~, index_a, index_b,
%       market_year, utility_scale)
%
%   Evaluates the viewing model of viewing_utility (see "help viewing_utility"
%   for the model and for inputs 1 to 17, which are the same) and returns its
%   intermediate arrays, the viewing parts that viewing_utility_deriv takes as
%   its inputs 21 to 34, in this order. n channels, H households, nm markets:
%
%     1  channel_indicator        n x H x nm      ind(j), 1 or 0
%     2  channel_taste            n x H x nm      c(j)
%     3  weighted_taste_1         n x H x nm      u1(j)
%     4  weighted_taste_2         n x H x nm      u2(j)
%     5  taste_total_1            nm x H          S1 = sum_j u1(j) + 1e-7
%     6  taste_total_2            nm x H          S2
%     7  exp_viewing_utility_1    nm x H          exp(utility_scale x1) (= output 1 of viewing_utility)
%     8  exp_viewing_utility_2    nm x H          exp(utility_scale x2)
%     9  time_share_1             n x H x nm      s1(j) = u1(j) / S1
%     10 time_share_2             n x H x nm      s2(j)
%     11 log_minutes_1            n x H x nm      L1(j) = log(10080 s1(j) + 1)
%     12 log_minutes_2            n x H x nm      L2(j)
%     13 taste_mixing_derivative  n x n x H x nm  (j, k, i, m): derivative of w(j) (-log Phi(z(j)))
%                                                 with respect to M(j, k):
%                                                 w(j) 0.398942280629362 (-1 / Phi(z(j))) exp(-z(j)^2 / 2) e(k)
%     14 neg_log_cdf              n x H x nm      -log Phi(z(j)), the derivative with respect to w(j)
%
%   Outputs 13 and 14 carry no indicator factor. Output 13 is the largest:
%   n^2 x H x nm doubles.
%
%   Markets run on a requested team of 12 threads, 3000 markets per chunk.
%
%   Errors (identifier viewing_utility_parts:<reason>): nrhs, nlhs,
%   notRealDouble, tooShort (an input holds fewer values than its shape, or
%   n = 0), notInteger, indexOutOfRange (an attribute index or year outside
%   its range), outOfMemory,
%   unsupportedCpu; as viewing_utility.
error ('viewing_utility_parts:notBuilt', 'viewing_utility_parts is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
