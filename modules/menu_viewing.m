function [expected_viewing_a, expected_viewing_b] = menu_viewing (carriage, shares_a, shares_b, viewing_weights_a, viewing_weights_b, unused_6, bundle_channels, unused_8)
% MENU_VIEWING  Expected viewing of every channel by every row under the bundle menu.
%
%   [view_a, view_b] = menu_viewing (carriage, shares_a, shares_b, vw_a, vw_b, ~,
%                                    bundle_channels, ~)
%
%   Every distributor offers every bundle j of bundle_channels with the
%   channels it carries. A row that takes bundle j at the distributor of firm
%   slot s divides its viewing among the channels of that subscription and an
%   outside option in proportion to its viewing weights vw:
%     c(k,j,s)   = carriage(k, f_s) bundle_channels(j,k)
%     D(r,j,s)   = sum over k of c(k,j,s) vw(r,k)  +  vw(r,50)
%     view(r,k)  = sum over j, s of shares(r,j,s) c(k,j,s) vw(r,k) / D(r,j,s)
%   with f_s = 1, 3, 4 for population A and 2, 3, 4 for population B.
%   Column 50 of the viewing weights is the outside weight, whatever
%   n_channels is (with 50 or more channels it is also channel 50's weight).
%   A denominator of 0 gives NaN or Inf in every entry of that row.
%
%   Inputs (n_rows_a = rows of input 4, n_rows_b = rows of input 5,
%   n_bundles x n_channels = size of input 7):
%     1  carriage           n_channels x 4                weight with which firm f
%                                                         carries channel k
%     2  shares_a           n_rows_a x n_bundles x 3, or  population A's shares, slot s
%                           empty                         = firm 1, 3, 4 (shares_a of
%                                                         menu_earnings)
%     3  shares_b           n_rows_b x n_bundles x 3      population B's shares, slot s
%                                                         = firm 2, 3, 4 (shares_b of
%                                                         menu_earnings)
%     4  viewing_weights_a  n_rows_a x at least 50 and    channel weights in columns
%                           at least n_channels columns   1..n_channels, outside
%                                                         weight in column 50
%     5  viewing_weights_b  n_rows_b x (as input 4)       the same for population B
%     6  (not read)         any
%     7  bundle_channels    n_bundles x n_channels        weight of channel k in bundle j
%     8  (not read)         any
%
%   Outputs:
%     1  expected_viewing_a n_rows_a x n_channels   population A's expected viewing;
%                                                   NaN throughout when input 2 is
%                                                   empty (no shares given)
%     2  expected_viewing_b n_rows_b x n_channels   population B's expected viewing
%   With n_bundles = 0 both outputs are 0.0, and input 2 is not read.
%
%   Errors (identifier menu_viewing:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort (an input holding fewer values than its shape above, viewing
%   weights with fewer than 50 or fewer than n_channels columns), tooLarge,
%   outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('menu_viewing:notBuilt', 'menu_viewing is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
