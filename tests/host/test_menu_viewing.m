% menu_viewing against the term-by-term reference, its identities, its edge
% cases, team-size independence and its caller errors.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('state', 41);

function p = viewing_problem (n_rows_a, n_rows_b, n_channels, n_bundles, weight_cols)
  p.carriage = rand (n_channels, 4);
  p.shares_a = rand (n_rows_a, n_bundles, 3) / (3 * max (n_bundles, 1));
  p.shares_b = rand (n_rows_b, n_bundles, 3) / (3 * max (n_bundles, 1));
  p.vw_a = rand (n_rows_a, weight_cols);
  p.vw_b = rand (n_rows_b, weight_cols);
  p.bundle_channels = double (rand (n_bundles, n_channels) < 0.6) .* rand (n_bundles, n_channels);
end

function three_outputs (args)
  [~, ~, ~] = menu_viewing (args{:});
end

function args = viewing_args (p)
  args = {p.carriage, p.shares_a, p.shares_b, p.vw_a, p.vw_b, [], p.bundle_channels, []};
end

% --- against the reference: sizes of every kind ---------------------------
% n_rows_a, n_rows_b, n_channels, n_bundles, columns of the viewing weights
cases = [37 23 49 12 50;     % the usual layout, populations of different sizes
         5   9 52  4 52;     % column 50 is channel 50's weight and the outside weight
         0   6  3  2 50;     % no rows in population A
         6   0  3  2 60;     % no rows in population B
         4   5  0  3 50;     % no channels: empty outputs
         4   5  6  0 50];    % no bundles: zeros
for c = 1:rows (cases)
  p = viewing_problem (cases(c, 1), cases(c, 2), cases(c, 3), cases(c, 4), cases(c, 5));
  args = viewing_args (p);
  [va, vb] = menu_viewing (args{:});
  [ra, rb] = menu_viewing_ref (args{:});
  label = sprintf ('case %d', c);
  expect_close (va, ra, 1e-12, [label ' output 1']);
  expect_close (vb, rb, 1e-12, [label ' output 2']);
end

% With no bundles both outputs are 0.0, even where a weight is infinite or
% input 2 is not an array of shares at all.
p = viewing_problem (4, 5, 6, 0, 50);
p.vw_b(2, 3) = Inf;
args = viewing_args (p);
args{2} = 'not read';
[va, vb] = menu_viewing (args{:});
assert (isequal (va, zeros (4, 6)) && isequal (vb, zeros (5, 6)), 'no bundles: outputs not all 0.0');

% shares_b read by position whatever extents it carries (a longer vector).
p = viewing_problem (3, 8, 7, 5, 50);
args = viewing_args (p);
[~, vb] = menu_viewing (args{:});
args{3} = [p.shares_b(:); rand(11, 1)];
[~, vb_flat] = menu_viewing (args{:});
assert (isequal (vb, vb_flat), 'shares_b as a longer vector changed output 2');

% --- population A's shares left out: NaN, population B unchanged ----------
p = viewing_problem (6, 4, 5, 3, 50);
args = viewing_args (p);
[~, vb] = menu_viewing (args{:});
args{2} = [];
[va, vb_empty] = menu_viewing (args{:});
assert (isequal (size (va), [6 5]) && all (isnan (va(:))), 'empty shares_a: output 1 not all NaN');
assert (isequal (vb, vb_empty), 'empty shares_a changed output 2');

% --- output 2 ignores everything of population A and firm 1 ----------------
p = viewing_problem (9, 11, 8, 4, 50);
args = viewing_args (p);
[va, vb] = menu_viewing (args{:});
q = args;
q{1}(:, 1) = rand (8, 1);            % firm 1's carriage
q{2} = rand (size (p.shares_a));
q{4} = rand (size (p.vw_a));
q{6} = 'anything'; q{8} = {1, 2};    % inputs that are not read
[va2, vb2] = menu_viewing (q{:});
assert (isequal (vb, vb2), 'output 2 depends on population A or firm 1');
assert (! isequal (va, va2), 'output 1 ignores population A');

% --- hand-derived: outside weight 0, one channel per subscription ----------
% Bundle 1 holds channel 1 only, bundle 2 channels 2 and 3; every firm
% carries everything. Channel 1's viewing is then exactly its bundle's shares.
p = viewing_problem (2, 3, 3, 2, 50);
p.carriage = ones (3, 4);
p.bundle_channels = [0.7 0 0; 0 1 2];
p.vw_b(:, 50) = 0;
args = viewing_args (p);
[~, vb] = menu_viewing (args{:});
expect_close (vb(:, 1), sum (p.shares_b(:, 1, :), 3), 1e-15, 'single-channel subscription');
% Channel views of bundle 2 add up to its shares when the outside weight is 0.
expect_close (vb(:, 2) + vb(:, 3), sum (p.shares_b(:, 2, :), 3), 1e-14, 'bundle 2 viewing');

% A channel that no bundle holds is never viewed; a subscription that brings
% nothing with an outside weight of 0 makes its row non-finite.
p = viewing_problem (2, 4, 3, 2, 50);
p.bundle_channels(:, 3) = 0;
p.bundle_channels(1, :) = [0.5 0 0];
p.carriage(1, 3) = 0;                 % firm 3 (slot 2 of B) does not carry bundle 1
p.vw_b(4, 50) = 0;
args = viewing_args (p);
[~, vb] = menu_viewing (args{:});
assert (all (vb(1:3, 3) == 0), 'channel in no bundle has viewing');
assert (all (! isfinite (vb(4, :))), 'zero denominator left finite entries in its row');
assert (all (isfinite (vb(1:3, :)(:))), 'zero denominator spilled into other rows');

% --- team size -------------------------------------------------------------
p = viewing_problem (1500, 2100, 49, 30, 50);
args = viewing_args (p);
[va, vb] = menu_viewing (args{:});
one = call_with_thread_limit (1, 'menu_viewing', 2, args{:});
assert (isequal (one{1}, va) && isequal (one{2}, vb), 'one thread differs from the default team');

% --- caller errors -----------------------------------------------------------
p = viewing_problem (4, 5, 6, 3, 50);
good = viewing_args (p);
bad = {
  'nrhs',          @() menu_viewing (good{1:7}),                        '8 inputs';
  'nlhs',          @() three_outputs (good),  'at most 2';
  'tooShort',      @() menu_viewing (p.carriage(:, 1:3), good{2:end}),  'input 1 (carriage)';
  'notRealDouble', @() menu_viewing (complex (p.carriage), good{2:end}), 'input 1 (carriage)';
  'tooShort',      @() menu_viewing (good{1}, p.shares_a(1:end-1), good{3:end}), 'input 2 (shares_a)';
  'notRealDouble', @() menu_viewing (good{1}, single (p.shares_a), good{3:end}), 'input 2 (shares_a)';
  'tooShort',      @() menu_viewing (good{1:2}, p.shares_b(:, :, 1:2), good{4:end}), 'input 3 (shares_b)';
  'tooShort',      @() menu_viewing (good{1:3}, p.vw_a(:, 1:49), good{5:end}), 'input 4 (viewing_weights_a)';
  'tooShort',      @() menu_viewing (good{1:4}, p.vw_b(:, 1:40), good{6:end}), 'input 5 (viewing_weights_b)';
  'notRealDouble', @() menu_viewing (good{1:6}, int32 (p.bundle_channels), good{8}), 'input 7 (bundle_channels)';
};
for e = 1:rows (bad)
  expect_error (bad{e, 2}, ['menu_viewing:' bad{e, 1}], bad{e, 3});
end
% More than 50 channels: the weights need n_channels columns.
p = viewing_problem (3, 3, 55, 2, 55);
args = viewing_args (p);
args{5} = p.vw_b(:, 1:54);
expect_error (@() menu_viewing (args{:}), 'menu_viewing:tooShort', 'input 5 (viewing_weights_b)');
