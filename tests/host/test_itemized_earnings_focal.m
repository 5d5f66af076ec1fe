% itemized_earnings_focal against its vectorised reference, the purchase
% test, the focal channel, its identities, switches, team-size independence
% and caller errors.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('seed', 23); randn ('seed', 23);

function args = problem (n_a, n_b, n_k, focal)
  % A random valid call: about half the channels bought, some not carried,
  % the focal channel carried at 0.5 by firm 3; populations of different sizes.
  T = double (rand (n_k, 4) < 0.8);
  T(focal, 3) = 0.5;
  price = @() [0.6 * rand(n_k, 1); 2 + rand()];
  args = {2, price(), price(), price(), price(), T, -0.5 - rand(n_a, 1), randn(n_a, n_k), ...
          -0.5 - rand(n_b, 1), randn(n_b, n_k), 0.3 * rand(n_k, 4), 1.3, 4, [0.45; 0.55], 1, ...
          randn(4, 1), 0.5 + rand(max (n_a, n_b), 1), focal};
end

names = {'neg_chosen_profit', 'profit_by_firm', 'shares_a', 'shares_b', 'purchase_a', ...
         'purchase_b', 'channel_fee_revenue'};

% --- against the reference (sizes n_a, n_b, n_channels, focal) ----------
for dims = {[7, 11, 6, 3], [12, 4, 5, 1], [9, 9, 8, 8], [5, 6, 1, 1], [0, 3, 4, 2]}
  d = dims{1};
  args = problem (d(1), d(2), d(3), d(4));
  got = module_outputs (@itemized_earnings_focal, 7, args);
  want = module_outputs (@itemized_earnings_focal_ref, 7, args);
  for k = 1:7
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, sizes %s', names{k}, mat2str (d)));
  end
end

% --- the purchase test ------------------------------------------------
% With a = -1 the willingness to pay is the channel value itself: a price
% equal to it buys, NaN never does, carriage 0.5 never does.
args = problem (3, 2, 4, 4);
args{7} = -ones (3, 1);
args{6}(:, [1 3 4]) = 1; args{6}(4, 3) = 0.5;
args{8}(1, 1) = args{2}(1);            % row 1, channel 1, firm 1: equality
args{8}(2, 1) = NaN;                    % row 2, channel 1: NaN value
args{8}(3, 2) = 5; args{6}(2, 4) = 0.5;  % row 3, channel 2 at firm 4 (slot 3): carried at 0.5
g = module_outputs (@itemized_earnings_focal, 7, args);
Y = g{5};
assert (Y(1, 1, 1) == 1, 'a price equal to the willingness to pay buys');
assert (all (Y(2, 1, :) == 0), 'a NaN willingness to pay never buys');
assert (Y(3, 2, 3) == 0 && Y(3, 2, 2) == 1, 'carriage 0.5 of an ordinary channel never buys');
% the focal channel's entry holds its carriage value at each slot's firm
assert (isequal (squeeze (Y(:, 4, :)), repmat (args{6}(4, [1 3 4]), 3, 1)), 'focal entries of A');
assert (isequal (squeeze (g{6}(:, 4, :)), repmat (args{6}(4, [2 3 4]), 2, 1)), 'focal entries of B');
sa = reshape (g{3}, 3, 6);
assert (all (isnan (sa(2, :))) && all (isfinite (sa([1 3], :)(:))), ...
        'a NaN channel value propagates into its own row only');

% a distributor without the focal channel offers two equal products
args = problem (6, 5, 5, 2); args{6}(2, 4) = 0;
g = module_outputs (@itemized_earnings_focal, 7, args);
assert (isequal (g{3}(:, 3, 1), g{3}(:, 3, 2)) && isequal (g{4}(:, 3, 1), g{4}(:, 3, 2)), ...
        'firm 4 without the focal channel');
% one channel, which is the focal one: purchase entries are the carriage values
args = problem (4, 3, 1, 1); args{6} = [1, 0, 0.5, 1];
g = module_outputs (@itemized_earnings_focal, 7, args);
assert (isequal (squeeze (g{5}(1, 1, :))', [1, 0.5, 1]), 'one focal channel, population A');
% focal_channel 3.9 acts as channel 3
args = problem (6, 5, 5, 3);
g3 = module_outputs (@itemized_earnings_focal, 7, args);
a = args; a{18} = 3.9;
assert (isequal (module_outputs (@itemized_earnings_focal, 7, a), g3), 'focal channel 3.9 is channel 3');

% --- identities -------------------------------------------------------
args = problem (8, 6, 7, 5);
got = module_outputs (@itemized_earnings_focal, 7, args);
a = args; a{17} = zeros (8, 1);
g = module_outputs (@itemized_earnings_focal, 7, a);
expect_close (sum (reshape (g{3}, 8, 6), 2), ones (8, 1), 1e-14, 'six shares of A add up to 1');
expect_close (sum (reshape (g{4}, 6, 6), 2), ones (6, 1), 1e-14, 'six shares of B add up to 1');
expect_chosen_profit (@itemized_earnings_focal, 7, args, [1, 2.5, 3.7, 4]);
expect_fee_switch_off (@itemized_earnings_focal, 7, args, got, names, [0, 2, 1 + eps, NaN], 7);
for code = [1, 0, NaN, 4 + 4 * eps]
  a = args; a{13} = code; a{1} = 9; a{18} = -3; a{8} = 'not read'; a{17} = [];
  g = module_outputs (@itemized_earnings_focal, 7, a);
  sizes = {[1 1], [4 1], [8 3 2], [6 3 2], [8 7 3], [6 7 3], [7 1]};
  for k = 1:7
    assert (isequal (g{k}, zeros (sizes{k})), 'regime %g: %s not zero', code, names{k});
  end
end

% --- team size: one thread against the default team, several chunks ---
args = problem (1300, 1700, 12, 4);
one = call_with_thread_limit (1, 'itemized_earnings_focal', 7, args{:});
many = module_outputs (@itemized_earnings_focal, 7, args);
for k = 1:7
  assert (isequal (one{k}, many{k}), '%s depends on the team size', names{k});
end

% --- caller errors ----------------------------------------------------
args = problem (5, 4, 6, 2);
bad = {
  18, 0,              'indexOutOfRange', 'input 18 (focal_channel)'
  18, 7,              'indexOutOfRange', 'must lie in 1..6'
  18, NaN,            'notInteger',      'input 18 (focal_channel)'
  1,  4.99 + 0.02,    'indexOutOfRange', 'input 1 (chosen_firm)'
  3,  ones(6, 1),     'tooShort',        'input 3 (firm_prices_2)'
  17, ones(4, 1),     'tooShort',        'input 17 (outside_term)'
  10, ones(4, 5),     'tooShort',        'input 10 (channel_utility_b)'
  16, single(ones(4, 1)), 'notRealDouble', 'input 16 (firm_constants)'
};
for r = 1:rows (bad)
  a = args; a{bad{r, 1}} = bad{r, 2};
  expect_error (@() itemized_earnings_focal (a{:}), ['itemized_earnings_focal:' bad{r, 3}], bad{r, 4});
end
expect_error (@() itemized_earnings_focal (args{1:17}), 'itemized_earnings_focal:nrhs');
expect_error (@() module_outputs (@itemized_earnings_focal, 8, args), 'itemized_earnings_focal:nlhs');
