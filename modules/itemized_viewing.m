function channel_viewing_time = itemized_viewing (viewing_weights_b, viewing_weights_a, purchase_b, purchase_a, shares_b, shares_a, unused_7, population_weights)
% ITEMIZED_VIEWING  Expected viewing time of every channel under the itemized
% regime without a focal channel.
%
%   t = itemized_viewing (viewing_weights_b, viewing_weights_a, purchase_b,
%                         purchase_a, shares_b, shares_a, ~, population_weights)
%
%   Population B's inputs come first; population_weights(1) is population
%   A's weight. Each row h subscribes, with probability Z(h, s), to the offer
%   of one of its three firm slots s, which holds exactly the channels it
%   buys there. With P the viewing weights and Y the purchase factors (no
%   carriage enters):
%     T(h, j, s) = Y(h, j, s) P(h, j)
%     D(h, s)    = sum_j T(h, j, s) + P(h, n_channels + 1)
%     V(h, j)    = sum_s (T(h, j, s) / D(h, s)) Z(h, s)
%     t(j)       = sum_h V_b(h, j) b / n_rows_b + sum_h V_a(h, j) a / n_rows_a,
%   a = w1 / (w2 + w1), b = w2 / (w2 + w1), w = population_weights.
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
%     5  shares_b            n_rows_b x 3                 (row, slot)
%     6  shares_a            n_rows_a x 3                 the same for A
%     7  (not read)          any
%     8  population_weights  2 values                     weights of A and B
%
%   Output:
%     1  channel_viewing_time  n_channels x 1
%
%   Errors (identifier itemized_viewing:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort (input 2 without a column, or an input holding fewer values
%   than its shape above), tooLarge, outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('itemized_viewing:notBuilt', 'itemized_viewing is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
