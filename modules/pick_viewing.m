function channel_viewing_time = pick_viewing (viewing_weights_b, viewing_weights_a, purchase_b, purchase_a, shares_b, shares_a, unused_7, population_weights, carriage)
% PICK_VIEWING  Expected viewing time of every channel under the pick regime.
%
%   t = pick_viewing (viewing_weights_b, viewing_weights_a, purchase_b,
%                     purchase_a, shares_b, shares_a, ~, population_weights,
%                     carriage)
%
%   Population B's inputs come first; population_weights(1) is population
%   A's weight. Each row h of a population subscribes, with probability
%   Z(h, t), to one of six offers, t = 3 (p - 1) + s: product p = 1 (its pick
%   bundle) or p = 2 (the whole carried bundle) of firm slot s = 1, 2, 3.
%   With P the viewing weights, Y the purchase factors and C = carriage,
%   f(s) = (1, 3, 4)(s) for population A and (2, 3, 4)(s) for population B:
%     T(h, j, s)     = Y(h, j, s) P(h, j) C(j, f(s))      product 1
%     T(h, j, 3 + s) = P(h, j) C(j, f(s))                 product 2
%     D(h, t) = sum_j T(h, j, t) + P(h, n_channels + 1)    outside weight
%     V(h, j) = sum_t (T(h, j, t) / D(h, t)) Z(h, t)
%     t(j)    = sum_h V_b(h, j) b / n_rows_b + sum_h V_a(h, j) a / n_rows_a,
%   a = w1 / (w2 + w1), b = w2 / (w2 + w1), w = population_weights.
%   An empty population, an offer total of 0 or weights that sum to 0 give
%   NaN or infinite entries; they are not errors.
%
%   From pick_earnings: shares_a = permute (S_a, [1 3 2]) for its shares
%   S_a (row, product, slot), and purchase_a = pick_membership(:, :, [1 3 4])
%   (population B: shares permuted likewise, membership columns [2 3 4],
%   rows 1..n_rows_b).
%
%   Inputs (n_rows_b = rows of 1, n_rows_a = rows of 2,
%           n_channels = columns of 2 minus 1):
%     1  viewing_weights_b   n_rows_b x (n_channels + 1)  channel weights, last
%                                                         column the outside weight
%     2  viewing_weights_a   n_rows_a x (n_channels + 1)  the same for A
%     3  purchase_b          n_rows_b x n_channels x 3    factor of channel j in
%                                                         product 1 of slot s
%     4  purchase_a          n_rows_a x n_channels x 3    the same for A
%     5  shares_b            n_rows_b x 3 x 2             (row, slot, product)
%     6  shares_a            n_rows_a x 3 x 2             the same for A
%     7  (not read)          any
%     8  population_weights  2 values                     weights of A and B
%     9  carriage            n_channels x 4               (channel, firm)
%
%   Output:
%     1  channel_viewing_time  n_channels x 1
%
%   Errors (identifier pick_viewing:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort (input 2 without a column, or an input holding fewer values
%   than its shape above), tooLarge, outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('pick_viewing:notBuilt', 'pick_viewing is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
