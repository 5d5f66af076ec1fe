% viewing_utility_parts: the intermediate arrays and derivative pieces.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

% Random valid problems against the vectorised reference, part by part.
names = {'channel_indicator', 'channel_taste', 'weighted_taste_1', 'weighted_taste_2', ...
         'taste_total_1', 'taste_total_2', 'exp_viewing_utility_1', 'exp_viewing_utility_2', ...
         'time_share_1', 'time_share_2', 'log_minutes_1', 'log_minutes_2', ...
         'taste_mixing_derivative', 'neg_log_cdf'};
for c = {[6 4 5 21], [1 2 3 22], [17 3 2 23]}
  sz = c{1};
  in = viewing_problem_ref (sz(1), sz(2), sz(3), sz(4));
  got = module_outputs ('viewing_utility_parts', 14, in);
  want = viewing_utility_parts_ref (in{:});
  for k = 1:14
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, size %s', names{k}, mat2str (sz(1:3))));
  end
  assert (isequal (size (got{13}), [sz(1) sz(1) sz(2) sz(3)]), 'taste_mixing_derivative extents');
end

% A household without a threshold cell: outputs 13 and 14 are those of the
% same household with a cell and every indicator 1.
in = viewing_problem_ref (5, 2, 1, 24);
in{4} = Inf (5, 8);
with_cell = module_outputs ('viewing_utility_parts', 14, in);
in{6}(in{14}, in{15}, 2, 1) = 0.5;
without = module_outputs ('viewing_utility_parts', 14, in);
assert (all (with_cell{1}(:, 2) == 1) && all (without{1}(:, 2) == 0), 'indicators of the two households');
assert (isequal (without{13}, with_cell{13}) && isequal (without{14}, with_cell{14}), ...
        'derivative pieces depend on the indicators');
assert (without{7}(1, 2) == 1 && without{8}(1, 2) == 1, 'utilities of a household without a cell');

% One channel: taste_mixing_derivative is w 0.398942280629362 (-1 / Phi(z)) exp(0 - 0.5 z z) e, z = M e.
in = viewing_problem_ref (1, 3, 2, 25);
got = module_outputs ('viewing_utility_parts', 14, in);
e = in{8}; z = in{5} .* e;
Phi = exp (-got{14});
want = in{3} .* 0.398942280629362 .* (-1 ./ Phi) .* exp (0 - 0.5 .* z .* z) .* e;
expect_close (got{13}, reshape (want, 1, 1, 3, 2), 1e-14, 'one channel: taste_mixing_derivative');

% A mixed draw below -38.6: Phi is 0.0, neg_log_cdf is Inf and the channel's
% row of taste_mixing_derivative is NaN; the other channels stay finite.
in = viewing_problem_ref (3, 1, 1, 26);
in{5} = eye (3); in{8} = [-40; 0.3; -0.2];
got = module_outputs ('viewing_utility_parts', 14, in);
assert (got{14}(1) == Inf && all (isfinite (got{14}(2:3))), 'neg_log_cdf %s', mat2str (got{14}'));
assert (all (isnan (got{13}(1, :))) && all (isfinite (got{13}(2:3, :)(:))), 'taste_mixing_derivative rows');

% No markets: 14 empty outputs of the right extents.
in = viewing_problem_ref (2, 3, 0, 27);
in{14} = zeros (0, 1); in{15} = zeros (0, 1); in{16} = zeros (0, 1);
got = module_outputs ('viewing_utility_parts', 14, in);
assert (all (cellfun (@isempty, got)), 'no markets: outputs not empty');
assert (isequal (size (got{13}), [2 2 3 0]) && isequal (size (got{5}), [0 3]), 'no markets: extents');
