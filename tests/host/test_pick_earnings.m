% pick_earnings against its vectorised reference, its pick-list rules, its
% identities, team-size independence and caller errors.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('seed', 31); randn ('seed', 31);

function args = problem (n_a, n_b, n_k)
  % A random valid call: population B no larger than A, lists drawn with
  % repetition (so channels repeat), some channels not carried.
  T = double (rand (n_k, 4) < 0.7);
  lists = randi (n_k, n_a, 15, 4);
  membership = double (rand (n_a, n_k, 4) < 0.3);
  args = {4, [1.2; 2.5], [1.1; 2.2], [1.4; 2.8], [0.9; 2.0], T, -0.5 - rand(n_a, 1), ...
          0.1 * randn(n_a, n_k), -0.5 - rand(n_b, 1), 0.1 * randn(n_b, n_k), ...
          0.05 * rand(n_k, 4), 1.6, randn(4, 1), [0.3; 0.7], 1, lists, membership};
end

names = {'neg_chosen_profit', 'profit_by_firm', 'shares_a', 'shares_b', 'channel_fee_revenue'};

% --- against the reference (n_a, n_b, n_channels) -----------------------
for dims = {[9, 6, 20], [5, 5, 16], [8, 3, 5], [6, 0, 15], [4, 4, 1], [300, 131, 20]}  % the last: several row blocks, a partial one at the end
  d = dims{1};
  args = problem (d(1), d(2), d(3));
  got = module_outputs (@pick_earnings, 5, args);
  want = module_outputs (@pick_earnings_ref, 5, args);
  for k = 1:5
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, sizes %s', names{k}, mat2str (d)));
  end
end

% --- pick lists ---------------------------------------------------------
args = problem (6, 4, 18);
got = module_outputs (@pick_earnings, 5, args);
% a channel listed twice counts twice; membership is not consulted for it
a = args; a{16}(2, 1:2, 1) = 7; a{16}(2, 3:15, 1) = 1:13;
g = module_outputs (@pick_earnings, 5, a);
w = module_outputs (@pick_earnings_ref, 5, a);
for k = 1:5
  expect_close (g{k}, w{k}, 1e-12, sprintf ('%s with a repeated channel', names{k}));
end
% entries truncate: 7.9 names channel 7
a = args; a{16} = a{16} + 0.9;
assert (isequal (module_outputs (@pick_earnings, 5, a), got), 'pick list entries truncate');
% entries of firm 2 beyond the rows of B are never read
a = args; a{16}(5:6, :, 2) = 0;
assert (isequal (module_outputs (@pick_earnings, 5, a), got), 'unread firm-2 entries');
% membership enters only the fee payments, and is not read with the switch off
a = args; a{17} = 1 - a{17};
g = module_outputs (@pick_earnings, 5, a);
assert (isequal (g(1:4), got(1:4)) && ! isequal (g{5}, got{5}), 'membership feeds only the fees');
% a firm that carries nothing still sells its carried bundle at its price
a = args; a{6}(:, 3) = 0;
g = module_outputs (@pick_earnings, 5, a);
w = module_outputs (@pick_earnings_ref, 5, a);
expect_close (g{2}, w{2}, 1e-12, 'profits with firm 3 carrying nothing');

% --- identities -------------------------------------------------------
expect_chosen_profit (@pick_earnings, 5, args, [1, 2.2, 3.7, 4]);
for sw = [0, 2, NaN]
  a = args; a{15} = sw; a{17} = [];
  g = module_outputs (@pick_earnings, 5, a);
  assert (isequal (g(1:4), got(1:4)), 'switch %g changed outputs 1 to 4', sw);
  assert (isequal (g{5}, zeros (18, 1)), 'switch %g left fee revenue on', sw);
end
% shares and the no-purchase probability add up to 1: the two products of
% a slot add up to its firm choice probability, all six to 1 - 1/D < 1
s6 = reshape (got{3}, 6, 6);
assert (all (sum (s6, 2) < 1 & sum (s6, 2) > 0), 'six shares below 1');

% --- team size: one thread against the default team ---------------------
args = problem (2000, 1500, 24);
one = call_with_thread_limit (1, 'pick_earnings', 5, args{:});
many = module_outputs (@pick_earnings, 5, args);
for k = 1:5
  assert (isequal (one{k}, many{k}), '%s depends on the team size', names{k});
end

% --- caller errors ----------------------------------------------------
args = problem (5, 4, 16);
lists_zero = args{16}; lists_zero(3, 2, 4) = 0;
lists_high = args{16}; lists_high(1, 15, 1) = 17;
lists_nan = args{16}; lists_nan(2, 1, 3) = NaN;
bad = {
  9,  -ones(6, 1),           'indexOutOfRange', 'population B has 6 rows'
  16, lists_zero,            'indexOutOfRange', 'row 3, pick 2, firm 4 gives channel 0'
  16, lists_high,            'indexOutOfRange', 'channels are numbered 1..16'
  16, lists_nan,             'notInteger',      'input 16 (pick_lists)'
  16, ones(5, 15, 3),        'tooShort',        'input 16 (pick_lists)'
  17, ones(5, 16, 3),        'tooShort',        'input 17 (pick_membership)'
  1,  0,                     'indexOutOfRange', 'input 1 (chosen_firm)'
  2,  1,                     'tooShort',        'input 2 (firm_prices_1)'
  13, ones(3, 1),            'tooShort',        'input 13 (firm_constants)'
};
for r = 1:rows (bad)
  a = args; a{bad{r, 1}} = bad{r, 2};
  if (bad{r, 1} == 9)
    a{10} = zeros (6, 16);
  end
  expect_error (@() pick_earnings (a{:}), ['pick_earnings:' bad{r, 3}], bad{r, 4});
end
expect_error (@() pick_earnings (args{1:16}), 'pick_earnings:nrhs');
expect_error (@() module_outputs (@pick_earnings, 6, args), 'pick_earnings:nlhs');
