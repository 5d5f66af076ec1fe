function [share_derivative_utility, share_derivative_scaled] = share_derivs (scaling_coefficient, draw_factor, draw_share, choice_set_range, unused_5)
% SHARE_DERIVS  Draw-averaged share-derivative magnitudes over choice sets.
%
%   [P, Q] = share_derivs (c, draw_factor, draw_share, choice_set_range, ~)
%
%   For every row i and every row j of choice_set_range(i), with s = draw_share,
%   x = draw_factor and c the first element of input 1:
%     P(i,i) = mean over draws r of s(i,r) (1 - s(i,r))
%     P(i,j) = mean over draws r of s(i,r) s(j,r)            (j ~= i)
%     Q(i,i) = mean over r of c x(i,r) s(i,r) (1 - s(i,r))
%     Q(i,j) = mean over r of c x(i,r) s(i,r) s(j,r)         (j ~= i)
%   Off-diagonal entries carry no minus sign. Every other entry is 0. A
%   range that does not hold i gives row i no diagonal entry. With no draws
%   every entry inside a range is NaN (0/0). Single-threaded.
%
%   Inputs (n_rows = rows of input 3, n_draws = columns of input 3):
%     1  scaling_coefficient  scalar (first element read; not read when
%                             n_draws = 0)
%     2  draw_factor          n_rows x n_draws  x(i,r)
%     3  draw_share           n_rows x n_draws  s(i,r)
%     4  choice_set_range     n_rows x 2        first and last row (1-based,
%                                               truncated) paired with row i;
%                                               last < first: empty
%     5  (not read)           any
%
%   Outputs:
%     1  share_derivative_utility  n_rows x n_rows  P
%     2  share_derivative_scaled   n_rows x n_rows  Q
%
%   Errors (identifier share_derivs:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort, notInteger (NaN or non-32-bit range bound), indexOutOfRange (a
%   non-empty range outside 1..n_rows), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('share_derivs:notBuilt', 'share_derivs is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
