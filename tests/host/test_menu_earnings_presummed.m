% menu_earnings_presummed against its vectorised reference, against
% menu_earnings fed with its own within-firm terms, its switches, team-size
% independence and its caller errors.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('state', 29); randn ('state', 29);

function within = random_within (n, n_bundles)
  % Within terms as a caller may pass them: sums and probabilities that do
  % not belong together, probabilities that do not add up to 1.
  within.sum = 0.5 + 3 * rand (n, 3);
  within.prob = rand (n, n_bundles, 3) / max (n_bundles, 1);
end

names = {'neg_chosen_profit', 'profit_by_firm', 'shares_a', 'shares_b', 'channel_fee_revenue'};

% --- against the reference, with unrelated within terms ----------------------
% n_rows_a, n_rows_b, n_channels, n_bundles
sizes = [9 13  6  5;
         70 33 49 12;
         6  6  0  3;
         5  7  4  0;
         0  0  3  2];
for c = 1:rows (sizes)
  d = sizes(c, :);
  args = menu_with_within (menu_earnings_problem (d(1), d(2), d(3), d(4)), ...
                      random_within (d(1), d(4)), random_within (d(2), d(4)));
  got = module_outputs (@menu_earnings_presummed, 5, args);
  want = module_outputs (@menu_earnings_presummed_ref, 5, args);
  for k = 1:5
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, sizes %s', names{k}, mat2str (d)));
  end
end

% --- the within terms of menu_earnings give menu_earnings' outputs -----------
base = menu_earnings_problem (40, 27, 9, 7);
[~, ~, ~, ~, ~, within_a, within_b] = menu_earnings_ref (base{:});
args = menu_with_within (base, within_a, within_b);
got = module_outputs (@menu_earnings_presummed, 5, args);
want = module_outputs (@menu_earnings, 5, base);
for k = 1:5
  expect_close (got{k}, want{k}, 1e-12, ['same as menu_earnings: ' names{k}]);
end

% --- inputs that are not read, the switch, a zero within sum ------------------
a = args;
a{8} = 'x'; a{10} = {}; a{13} = NaN; a{20} = struct (); a{27} = int8 (1);
assert (isequal (module_outputs (@menu_earnings_presummed, 5, a), got), ...
        'an unread input changed the outputs');
expect_fee_switch_off (@menu_earnings_presummed, 5, args, got, names, [0, NaN], 9);
% A within sum of 0 at slot 2 of row 3 of A: no share at that slot.
a = args; a{22}(3) = 0;
g = module_outputs (@menu_earnings_presummed, 5, a);
assert (all (g{3}(3, :, 2) == 0) && all (g{3}(3, :, [1 3])(:) > 0), 'zero within sum');

% --- team size (the fee payments run on the team) -----------------------------
base = menu_earnings_problem (3300, 2900, 49, 15);
args = menu_with_within (base, random_within (3300, 15), random_within (2900, 15));
got = module_outputs (@menu_earnings_presummed, 5, args);
one = call_with_thread_limit (1, 'menu_earnings_presummed', 5, args{:});
for k = 1:5
  assert (isequal (one{k}, got{k}), 'one thread differs from the default team in %s', names{k});
end

% --- caller errors -----------------------------------------------------------------
args = menu_with_within (menu_earnings_problem (5, 4, 6, 3), random_within (5, 3), ...
                         random_within (4, 3));
bad = {
  'nrhs',            args(1:32),                                      '33 inputs';
  'indexOutOfRange', [{4.5 + 1}, args(2:end)],                       'input 1 (chosen_firm)';
  'tooShort',        [args(1:16), {args{17}(1:4)}, args(18:end)],    'input 17 (outside_term)';
  'tooShort',        [args(1:21), {args{22}(1:4)}, args(23:end)],    'input 22 (within_sum_a_2)';
  'notRealDouble',   [args(1:24), {single(args{25})}, args(26:end)], 'input 25 (within_prob_a_2)';
  'tooShort',        [args(1:32), {args{33}(:, 1:2)}],                'input 33 (within_prob_b_3)';
  'tooShort',        [args(1:17), {args{18}(:, 1:5)}, args(19:end)], 'input 18 (bundle_channels)';
};
for e = 1:rows (bad)
  a = bad{e, 2};
  expect_error (@() menu_earnings_presummed (a{:}), ['menu_earnings_presummed:' bad{e, 1}], bad{e, 3});
end
