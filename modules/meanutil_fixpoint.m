function exp_mean_utility = meanutil_fixpoint (exp_mean_utility_start, draw_factor_1a, draw_factor_2a, draw_factor_1b, draw_factor_2b, unused_6, denominator_base, choice_set_range, aggregate_range, aggregate_weight, observed_share_1, observed_share_2, unused_13)
% MEANUTIL_FIXPOINT  Share-inversion fixed point on exponentiated mean utilities.
%
%   E = meanutil_fixpoint (E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range,
%                          aggregate_range, aggregate_weight, obs1, obs2, ~)
%
%   Finds, for every row of the share system, two exponentiated mean
%   utilities E(m,1), E(m,2) whose simulated shares match the observed ones.
%   Each pass computes, for every draw r and row i,
%     u1(i,r) = f1a(i,r) f1b(i,r) E(i,1),   u2(i,r) = f2a(i,r) f2b(i,r) E(i,2)
%     D(i,r)  = base(i,r) + u2(i,r) + sum of u1(k,r) over k in choice_set_range(i)
%     s1 = u1 / D,  s2 = u2 / D,  S1, S2 = means over draws,
%     A2(m)   = sum of aggregate_weight(k) S2(k) over k in aggregate_range(m),
%   and updates E(m,1) = E(m,1) (obs1(m) / S1(m)), E(m,2) = E(m,2) (obs2(m) / A2(m)).
%   A row with E(m,1) or E(m,2) below 1e-300 (or NaN) keeps its values.
%   The iteration stops when the largest |log E_new(m,1) - log E(m,1)| is at
%   most 1e-4 (fixed tolerance; column 2 takes no part in the test).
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
%                                                  truncated) whose u1 enter row i's
%                                                  denominator; last < first: empty
%     9  aggregate_range         n_rows x 2        rows whose column-2 shares form
%                                                  row m's aggregate
%     10 aggregate_weight        vector            weight of each row in an aggregate,
%                                                  as long as the largest row named in 9
%     11 observed_share_1        n_rows            target of row m's mean share 1
%     12 observed_share_2        n_rows            target of row m's aggregate share 2
%     13 (not read)              any
%
%   Output:
%     1  exp_mean_utility        n_rows x 2        the fixed point
%
%   Errors (identifier meanutil_fixpoint:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort, notInteger (NaN or non-32-bit range bound), indexOutOfRange (a
%   non-empty range outside 1..n_rows), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
%   Warnings: meanutil_fixpoint:notConverged when 100000 passes did not meet
%   the tolerance (the last iterate is returned); meanutil_fixpoint:nonFinite
%   when rows of the result hold NaN or infinite values.
error ('meanutil_fixpoint:notBuilt', 'meanutil_fixpoint is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
