function channel_viewing_time = itemized_viewing_focal (viewing_weights_b, viewing_weights_a, purchase_b, purchase_a, shares_b, shares_a, unused_7, population_weights, carriage, focal_channel)
% ITEMIZED_VIEWING_FOCAL  Expected viewing time of every channel under the
% itemized regime with a focal channel.
%
%   t = itemized_viewing_focal (viewing_weights_b, viewing_weights_a,
%                               purchase_b, purchase_a, shares_b, shares_a, ~,
%                               population_weights, carriage, focal_channel)
%
%   Population B's inputs come first; population_weights(1) is population
%   A's weight. Takes the shares and purchase outputs of
%   itemized_earnings_focal unchanged, with the same focal channel. Each row
%   h subscribes, with probability Z(h, t), to one of six offers,
%   t = 3 (p - 1) + s: product 1 (its bought channels without the focal
%   channel K) or product 2 (the same with K) of firm slot s. With P the
%   viewing weights, Y the purchase factors, C = carriage and
%   f(s) = (1, 3, 4)(s) for population A, (2, 3, 4)(s) for B:
%     j ~= K:  T(h, j, s) = T(h, j, 3 + s) = Y(h, j, s) P(h, j) C(j, f(s))
%     j == K:  T(h, K, s) = 0,  T(h, K, 3 + s) = P(h, K) C(K, f(s))
%     D(h, t) = sum_j T(h, j, t) + P(h, n_channels + 1)
%     V(h, j) = sum_t (T(h, j, t) / D(h, t)) Z(h, t)
%     t(j)    = sum_h V_b(h, j) b / n_rows_b + sum_h V_a(h, j) a / n_rows_a,
%   a = w1 / (w2 + w1), b = w2 / (w2 + w1), w = population_weights.
%   K = focal_channel truncated toward zero (2.7 is channel 2); a K outside
%   1..n_channels matches no channel, so both products of a slot are equal.
%   An empty population, an offer total of 0 or weights that sum to 0 give
%   NaN or infinite entries; they are not errors.
%
%   Inputs (n_rows_b = rows of 1, n_rows_a = rows of 2,
%           n_channels = columns of 2 minus 1):
%     1  viewing_weights_b   n_rows_b x (n_channels + 1)  channel weights, last
%                                                         column the outside weight
%     2  viewing_weights_a   n_rows_a x (n_channels + 1)  the same for A
%     3  purchase_b          n_rows_b x n_channels x 3    1 where the row buys the
%                                                         channel at slot s
%     4  purchase_a          n_rows_a x n_channels x 3    the same for A
%     5  shares_b            n_rows_b x 3 x 2             (row, slot, product)
%     6  shares_a            n_rows_a x 3 x 2             the same for A
%     7  (not read)          any
%     8  population_weights  2 values                     weights of A and B
%     9  carriage            n_channels x 4               (channel, firm)
%     10 focal_channel       scalar                       K, 1-based
%
%   Output:
%     1  channel_viewing_time  n_channels x 1
%
%   Errors (identifier itemized_viewing_focal:<reason>): nrhs, nlhs,
%   notRealDouble, tooShort (input 2 without a column, or an input holding
%   fewer values than its shape above), notInteger (focal_channel NaN,
%   infinite or outside the 32-bit range), tooLarge, outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('itemized_viewing_focal:notBuilt', 'itemized_viewing_focal is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
