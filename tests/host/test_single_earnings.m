% single_earnings against its vectorised reference, its identities, its
% switches and its caller errors.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('seed', 11); randn ('seed', 11);

function args = problem (n_a, n_b, n_k)
  % A random valid call: populations of different sizes, outside term as
  % long as the larger one.
  T = double (rand (n_k, 4) < 0.7); T(1:min (1, n_k), :) = 0.5;
  args = {3, 1.5, 1.2, 1.8, 2.1, T, -0.5 - rand(n_a, 1), 0.1 * randn(n_k, n_a), ...
          -0.5 - rand(n_b, 1), 0.1 * randn(n_k, n_b), 0.2 * rand(n_k, 4), 1.7, 1, ...
          [0.4; 0.6], 1, randn(4, 1), 0.5 + rand(max (n_a, n_b), 1)};
end

names = {'neg_chosen_profit', 'profit_by_firm', 'shares_a', 'shares_b', 'channel_fee_revenue'};

% --- against the reference, populations of different sizes -------------
for dims = {[7, 11, 5], [12, 4, 9], [6, 6, 0], [0, 0, 3], [600, 263, 5]}  % the last: several row blocks, a partial one at the end
  d = dims{1};
  args = problem (d(1), d(2), d(3));
  got = module_outputs (@single_earnings, 5, args);
  want = module_outputs (@single_earnings_ref, 5, args);
  for k = 1:5
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, sizes %s', names{k}, mat2str (d)));
  end
end

% --- identities -------------------------------------------------------
args = problem (9, 5, 6);
got = module_outputs (@single_earnings, 5, args);
% each row's shares and its outside probability add up to 1: with o = 0
% the shares alone do, with o > 0 they fall short of 1.
args0 = args; args0{17} = zeros (9, 1);
got0 = module_outputs (@single_earnings, 5, args0);
expect_close (sum (got0{3}, 2), ones (9, 1), 1e-14, 'shares of A add up to 1 with o = 0');
expect_close (sum (got0{4}, 2), ones (5, 1), 1e-14, 'shares of B add up to 1 with o = 0');
assert (all (sum (got{3}, 2) < 1) && all (sum (got{4}, 2) < 1), 'a positive outside term takes a share');
% neg_chosen_profit is minus the chosen firm's profit; the firm truncates
expect_chosen_profit (@single_earnings, 5, args, [1, 1.99, 2, 3.7, 4]);
% the fee switch changes only channel_fee_revenue
expect_fee_switch_off (@single_earnings, 5, args, got, names, [0, 2, 1 + eps, NaN], 6);
assert (any (got{5} != 0), 'switch on gives fee revenue');
% a regime code that does not match gives all zeros, checking nothing else
for code = [4, 0, NaN, 1 + eps]
  a = args; a{13} = code; a{1} = 99; a{17} = []; a{8} = 'not read';
  g = module_outputs (@single_earnings, 5, a);
  assert (g{1} == 0 && isequal (g{2}, zeros (4, 1)) && isequal (g{3}, zeros (9, 3)) ...
          && isequal (g{4}, zeros (5, 3)) && isequal (g{5}, zeros (6, 1)), 'regime %g', code);
end
% a firm that carries nothing still sells at its price, with no fee cost
a = args; a{6}(:, 4) = 0;
g = module_outputs (@single_earnings, 5, a);
w = a{14};
expect_close (g{2}(4), 2.1 * (w(1) * sum (g{3}(:, 3)) + w(2) * sum (g{4}(:, 3))), 1e-13, ...
              'profit of a firm without channels');
% population weights (0, 1): firm 1 earns nothing
a = args; a{14} = [0; 1];
g = module_outputs (@single_earnings, 5, a);
assert (g{2}(1) == 0, 'firm 1 without population A');
% a dimension of 0 gives empty outputs
a = problem (4, 3, 0);
g = module_outputs (@single_earnings, 5, a);
assert (isequal (size (g{5}), [0, 1]), 'no channels: empty fee revenue');

% --- caller errors ----------------------------------------------------
bad = {
  1,  5,            'indexOutOfRange', 'input 1 (chosen_firm)'
  1,  0.5,          'indexOutOfRange', 'must lie in 1..4'
  1,  NaN,          'notInteger',      'input 1 (chosen_firm)'
  17, ones(8, 1),  'tooShort',        'input 17 (outside_term)'
  8,  zeros(6, 8), 'tooShort',        'input 8 (channel_utility_a)'
  6,  int32(ones(6, 4)), 'notRealDouble', 'input 6 (carriage)'
  14, 0.5,          'tooShort',        'input 14 (population_weights)'
  2,  [],           'tooShort',        'input 2 (firm_price_1)'
  11, sparse(ones(6, 4)), 'notRealDouble', 'input 11 (channel_fees)'
};
for r = 1:rows (bad)
  a = args; a{bad{r, 1}} = bad{r, 2};
  expect_error (@() single_earnings (a{:}), ['single_earnings:' bad{r, 3}], bad{r, 4});
end
expect_error (@() single_earnings (args{1:16}), 'single_earnings:nrhs');
expect_error (@() module_outputs (@single_earnings, 6, args), 'single_earnings:nlhs');
