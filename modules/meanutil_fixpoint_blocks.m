function exp_mean_utility = meanutil_fixpoint_blocks (exp_mean_utility_start, draw_factor_1a, draw_factor_2a, draw_factor_1b, draw_factor_2b, unused_6, denominator_base, choice_set_range, aggregate_range, aggregate_weight, observed_share_1, observed_share_2, unused_13)
% MEANUTIL_FIXPOINT_BLOCKS  Share-inversion fixed point, solved block by block.
%
%   E = meanutil_fixpoint_blocks (E0, f1a, f2a, f1b, f2b, ~, base,
%                                 choice_set_range, aggregate_range,
%                                 aggregate_weight, obs1, obs2, ~)
%
%   The fixed point of meanutil_fixpoint, with the same inputs and output,
%   solved separately on each aggregation block: a row m with
%   aggregate_range(m,1) = m starts the block of rows m..aggregate_range(m,2).
%   Each block repeats, over its own rows k and every draw r,
%     u1(k,r) = f1a(k,r) f1b(k,r) E(k,1),   u2(k,r) = f2a(k,r) f2b(k,r) E(k,2)
%     D(k,r)  = base(k,r) + u2(k,r) + sum of u1(j,r) over j in choice_set_range(k)
%     s1 = u1 / D,  s2 = u2 / D,  S1, S2 = means over draws,
%     A2(k)   = sum of aggregate_weight(j) S2(j) over j in aggregate_range(k),
%     E(k,1) = E(k,1) (obs1(k) / S1(k)),  E(k,2) = E(k,2) (obs2(k) / A2(k)),
%   until the largest |log E_new(k,1) - log E(k,1)| over the block is at most
%   1e-4 (fixed tolerance; column 2 takes no part in the test). Every row of
%   a block is updated in every pass, also a row below 1e-300 (unlike
%   meanutil_fixpoint). A row that lies in no block is returned with its
%   starting values. Blocks are shared out over a team of up to 12 threads.
%
%   Blocks must not overlap, and every row of a block must name only rows of
%   the same block in choice_set_range and aggregate_range.
%
%   Inputs (n_rows = rows of input 1, n_draws = columns of input 2):
%     1  exp_mean_utility_start  n_rows x 2        starting values
%     2  draw_factor_1a          n_rows x n_draws  first factor of u1
%     3  draw_factor_2a          n_rows x n_draws  first factor of u2
%     4  draw_factor_1b          n_rows x n_draws  second factor of u1
%     5  draw_factor_2b          n_rows x n_draws  second factor of u2
%     6  (not read)              any
%     7  denominator_base        n_rows x n_draws  additive term of each denominator
%     8  choice_set_range        n_rows x 2        first and last row (1-based,
%                                                  truncated) whose u1 enter row k's
%                                                  denominator; last < first: empty
%     9  aggregate_range         n_rows x 2        rows whose column-2 shares form
%                                                  row k's aggregate; also the blocks
%     10 aggregate_weight        vector            weight of each row in an aggregate,
%                                                  as long as the largest row named in 9
%     11 observed_share_1        n_rows            target of row k's mean share 1
%     12 observed_share_2        n_rows            target of row k's aggregate share 2
%     13 (not read)              any
%
%   Output:
%     1  exp_mean_utility        n_rows x 2        the fixed point
%
%   Errors (identifier meanutil_fixpoint_blocks:<reason>): nrhs, nlhs,
%   notRealDouble, tooShort, notInteger (NaN or non-32-bit range bound),
%   indexOutOfRange (a non-empty range outside 1..n_rows), badBlocks (blocks
%   that overlap, or a row of a block naming rows outside it), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
%   Warnings: meanutil_fixpoint_blocks:notConverged when blocks did not meet
%   the tolerance in 100000 passes (their last iterates are returned; the
%   message counts them); meanutil_fixpoint_blocks:nonFinite when rows of the
%   result hold NaN or infinite values.
error ('meanutil_fixpoint_blocks:notBuilt', 'meanutil_fixpoint_blocks is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
