% menu_earnings against its vectorised reference, its identities, its
% switches, team-size independence and its caller errors.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('state', 23); randn ('state', 23);

names = {'neg_chosen_profit', 'profit_by_firm', 'shares_a', 'shares_b', 'channel_fee_revenue'};

% --- against the reference ---------------------------------------------------
% n_rows_a, n_rows_b, n_channels, n_bundles
sizes = [9 13  6  5;      % populations of different sizes
         70 33 49 12;     % several tiles of rows, partial last tiles
         6  6  0  3;      % no channels: utilities from prices alone, no fee cost
         5  7  4  0;      % no bundles
         0  0  3  2];     % no rows
for c = 1:rows (sizes)
  d = sizes(c, :);
  args = menu_earnings_problem (d(1), d(2), d(3), d(4));
  got = module_outputs (@menu_earnings, 5, args);
  want = module_outputs (@menu_earnings_ref, 5, args);
  for k = 1:5
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, sizes %s', names{k}, mat2str (d)));
  end
  assert (isequal (size (got{3}), [d(1), d(4), 3]) || (d(4) == 0 && numel (got{3}) == 0), ...
          'shares_a extents, sizes %s', mat2str (d));
  assert (isequal (size (got{4}), [d(2), d(4), 3]) || (d(4) == 0 && numel (got{4}) == 0), ...
          'shares_b extents, sizes %s', mat2str (d));
end

% --- identities --------------------------------------------------------------
args = menu_earnings_problem (11, 8, 7, 6);
got = module_outputs (@menu_earnings, 5, args);
% Shares over bundles and slots plus the outside share add up to 1: with no
% outside term the shares alone do.
args0 = args; args0{17} = zeros (11, 1);
got0 = module_outputs (@menu_earnings, 5, args0);
expect_close (sum (sum (got0{3}, 3), 2), ones (11, 1), 1e-14, 'shares of A add up to 1 with o = 0');
expect_close (sum (sum (got0{4}, 3), 2), ones (8, 1), 1e-14, 'shares of B add up to 1 with o = 0');
assert (all (sum (sum (got{3}, 3), 2) < 1), 'a positive outside term takes a share');
% The fee switch changes only channel_fee_revenue; regime_code changes nothing.
expect_fee_switch_off (@menu_earnings, 5, args, got, names, [0, 2, 1 + eps, NaN], 7);
for code = {1, 4, NaN, [], 'text'}
  a = args; a{13} = code{1};
  assert (isequal (module_outputs (@menu_earnings, 5, a), got), 'regime_code changed the outputs');
end
% neg_chosen_profit is minus the chosen firm's profit; the firm truncates.
expect_chosen_profit (@menu_earnings, 5, args, [1, 1.99, 3.7, 4]);
% Population weights (1, 0): firm 2 earns nothing; firms 3 and 4 only from A.
a = args; a{14} = [1; 0];
g = module_outputs (@menu_earnings, 5, a);
b = args; b{14} = [1; 1]; b{9} = b{9}(1:0); b{10} = b{10}(1:0, :);
h = module_outputs (@menu_earnings, 5, b);
assert (g{2}(2) == 0, 'firm 2 earns with population B weighted 0');
expect_close (g{2}([1 3 4]), h{2}([1 3 4]), 1e-14, 'firms 3 and 4 with population B weighted 0');

% --- team size -----------------------------------------------------------------
args = menu_earnings_problem (4100, 3900, 49, 20);
got = module_outputs (@menu_earnings, 5, args);
one = call_with_thread_limit (1, 'menu_earnings', 5, args{:});
for k = 1:5
  assert (isequal (one{k}, got{k}), 'one thread differs from the default team in %s', names{k});
end

% --- caller errors ---------------------------------------------------------------
args = menu_earnings_problem (5, 4, 6, 3);
bad = {
  'nrhs',            {args{1:18}},                                   '19 inputs';
  'indexOutOfRange', [{5}, args(2:end)],                            'input 1 (chosen_firm)';
  'indexOutOfRange', [{0.5}, args(2:end)],                          'input 1 (chosen_firm)';
  'notInteger',      [{NaN}, args(2:end)],                          'input 1 (chosen_firm)';
  'tooShort',        [args(1:3), {args{4}(1:5)}, args(5:end)],      'input 4 (firm_prices_3)';
  'notRealDouble',   [args(1:5), {single(args{6})}, args(7:end)],   'input 6 (carriage)';
  'tooShort',        [args(1:7), {args{8}(:, 1:5)}, args(9:end)],   'input 8 (channel_utility_a)';
  'tooShort',        [args(1:16), {args{17}(1:4)}, args(18:end)],   'input 17 (outside_term)';
  'tooShort',        [args(1:17), {args{18}(:, 1:5)}, args(19)],    'input 18 (bundle_channels)';
  'tooShort',        [args(1:18), {args{19}(:, 1:4)}],              'input 19 (bundle_attributes)';
};
for e = 1:rows (bad)
  a = bad{e, 2};
  expect_error (@() menu_earnings (a{:}), ['menu_earnings:' bad{e, 1}], bad{e, 3});
end
expect_error (@() module_outputs (@menu_earnings, 6, args), 'menu_earnings:nlhs', 'at most 5');
