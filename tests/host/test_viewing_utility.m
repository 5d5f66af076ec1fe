% viewing_utility, and the viewing model it shares with viewing_utility_parts.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

% Random valid problems against the vectorised reference; outputs 7 to 10 of
% viewing_utility_parts are outputs 1 to 4 of viewing_utility.
for c = {[5 4 7 1], [1 3 4 2], [12 6 9 3], [49 2 3 4]}
  sz = c{1};
  in = viewing_problem_ref (sz(1), sz(2), sz(3), sz(4));
  got = module_outputs ('viewing_utility', 5, in);
  want = viewing_utility_ref (in{:});
  names = {'exp_viewing_utility_1', 'exp_viewing_utility_2', 'time_share_1', 'time_share_2', 'exp_viewing_utility_base'};
  for k = 1:5
    expect_close (got{k}, want{k}, 1e-12, sprintf ('%s, size %s', names{k}, mat2str (sz(1:3))));
  end
  assert (all (got{5}(:) == 1), 'exp_viewing_utility_base is not all ones');
  parts = module_outputs ('viewing_utility_parts', 14, in);
  for k = 1:4
    expect_close (parts{k + 6}, got{k}, 1e-14, sprintf ('viewing_utility_parts output %d against output %d', k + 6, k));
  end
end

% threshold_cell: with channel_threshold(c, c) = -Inf and +Inf elsewhere, and
% threshold draws of 0, the one channel with indicator 0 is the cell.
%           a1    a3    a7                   cell
cells = {   1,    1,    0.55,                4
            1,    1,    0.5500000000000002,  1
           -0,    1,    0.2,                 8
            1,    0,    0.3,                 3
            1,   -0,    0.7,                 2
            0,    1,    0.9,                 5
            0,    0,    0.1,                 7
            0,    0,    0.6,                 6
            0.5,  1,    0.2,                 0
            1,    1.0000000000000002, 0.2,   0
            1,    1,    NaN,                 0 };
H = rows (cells);
in = viewing_problem_ref (8, H, 1, 5);
in{4} = Inf (8, 8); in{4}(logical (eye (8))) = -Inf;
in{7} = zeros (8, H, 1);
for i = 1:H
  in{6}(in{14}, in{15}, i, [1 3 7]) = [cells{i, 1:3}];
end
parts = module_outputs ('viewing_utility_parts', 14, in);
for i = 1:H
  want = double (cells{i, 4} != 0) * ones (8, 1);
  if (cells{i, 4})
    want(cells{i, 4}) = 0;
  end
  assert (isequal (parts{1}(:, i), want), 'attributes %s: indicators %s, expected %s', ...
          mat2str ([cells{i, 1:3}], 17), mat2str (parts{1}(:, i)'), mat2str (want'));
end

% A household without a threshold cell: tastes 0, time shares 0, taste totals
% 1e-7, log minutes 0 and both exponentiated utilities exactly 1.0.
in = viewing_problem_ref (6, 3, 2, 6);
in{6}(in{14}(2), in{15}(2), 2, 1) = 0.5;
got = module_outputs ('viewing_utility', 5, in);
parts = module_outputs ('viewing_utility_parts', 14, in);
assert (got{1}(2, 2) == 1 && got{2}(2, 2) == 1, 'utilities of a household without a cell are not 1');
assert (all (got{3}(:, 2, 2) == 0) && all (got{4}(:, 2, 2) == 0), 'its time shares are not 0');
assert (all (parts{1}(:, 2, 2) == 0) && all (parts{2}(:, 2, 2) == 0), 'its indicators or tastes are not 0');
assert (parts{5}(2, 2) == 1e-7 && parts{6}(2, 2) == 1e-7, 'its taste totals are not 1e-7');
assert (all (parts{11}(:, 2, 2) == 0) && all (parts{12}(:, 2, 2) == 0), 'its log minutes are not 0');
assert (got{1}(1, 2) != 1, 'the same household in the other market should have a cell');

% Indicators: a threshold draw equal to the threshold, or NaN, gives 1; a
% NaN threshold gives 1; a draw above the threshold gives 0.
in = viewing_problem_ref (4, 1, 1, 7);
in{6}(in{14}, in{15}, 1, [1 3 7]) = [1 1 0.9];   % cell 1
in{4}(:, 1) = [0.3; 0.3; NaN; 0.3];
in{7} = [0.3; NaN; 0.9; 0.30000000000000004];
parts = module_outputs ('viewing_utility_parts', 14, in);
assert (isequal (parts{1}, [1; 1; 1; 0]), 'indicators %s, expected [1 1 1 0]', mat2str (parts{1}'));

% Inputs 2 (values), 9, 10 and 13 and column 1 of market_channel_weight have no effect.
in = viewing_problem_ref (5, 3, 4, 8);
base = module_outputs ('viewing_utility', 5, in);
odd = in;
odd{2} = NaN (7, 3); odd{9} = 'text'; odd{10} = {1, 2}; odd{13} = int8 (3);
odd{11}(:, 1) = NaN;
assert (isequal (module_outputs ('viewing_utility', 5, odd), base), 'unread inputs changed the outputs');
assert (isequal (module_outputs ('viewing_utility_parts', 14, odd), module_outputs ('viewing_utility_parts', 14, in)), ...
        'unread inputs changed the viewing parts');

% One channel: the reference channel alone, no weight table read; share
% c / (c + 1e-7), exponent c log(1 + 10080 share) - c 9.218407743053941.
in = viewing_problem_ref (1, 3, 2, 9);
in{11} = []; in{12} = 'not read';
got = module_outputs ('viewing_utility', 5, in);
parts = module_outputs ('viewing_utility_parts', 14, in);
c = parts{2};
share = c ./ (c + 1e-7);
expect_close (got{3}, share, 1e-15, 'one channel: time share');
x = c .* log (1 + 10080 .* share) - c .* 9.218407743053941;
expect_close (got{1}, exp (0.05 .* reshape (x, 3, 2).'), 1e-14, 'one channel: utility');
assert (isequal (got{1}, got{2}) && isequal (got{3}, got{4}), 'one channel: the two schemes differ');

% Years and indices: 1997 reads row 1 of year_channel_weight, 2007 row 11;
% fractional years and indices act as the whole value below.
in = viewing_problem_ref (4, 2, 3, 10);
for c = {1997, 2007}
  year = c{1};
  y = in; y{16}(:) = year;
  y{12}(setdiff (1:11, year - 1996), :) = NaN;
  got = module_outputs ('viewing_utility', 5, y);
  assert (all (isfinite (got{2}(:))), 'year %d reads a row other than %d', year, year - 1996);
  expect_close (got{2}, viewing_utility_ref (y{:}){2}, 1e-12, sprintf ('year %d', year));
end
frac = in;
frac{14} = in{14} + 0.7; frac{15} = in{15} + 0.5; frac{16} = in{16} + 0.9;
assert (isequal (module_outputs ('viewing_utility', 5, frac), module_outputs ('viewing_utility', 5, in)), ...
        'fractional indices or years do not act as the whole value below');

% utility_scale 0 gives utilities of 1.0.
in = viewing_problem_ref (5, 3, 4, 11);
in{17} = 0;
got = module_outputs ('viewing_utility', 5, in);
assert (all (got{1}(:) == 1) && all (got{2}(:) == 1), 'utility_scale 0 does not give 1.0');

% No markets or no households: empty outputs of the right extents.
in = viewing_problem_ref (3, 2, 0, 12);
in{14} = zeros (0, 1); in{15} = zeros (0, 1); in{16} = zeros (0, 1);
got = module_outputs ('viewing_utility', 5, in);
assert (isequal (size (got{1}), [0 2]) && isequal (size (got{3}), [3 2 0]), 'no markets: wrong extents');
in = viewing_problem_ref (3, 0, 2, 12);
got = module_outputs ('viewing_utility', 5, in);
assert (isequal (size (got{1}), [2 0]) && numel (got{3}) == 0, 'no households: wrong extents');

% Markets do not depend on the team: more than two chunks of 3000 markets,
% with one thread and with the default team; and a market's results do not
% depend on the other markets of the call.
in = viewing_problem_ref (3, 2, 6500, 13);
many = module_outputs ('viewing_utility', 5, in);
one = call_with_thread_limit (1, 'viewing_utility', 5, in{:});
assert (isequal (one, many), 'viewing_utility depends on the team size');
parts_many = module_outputs ('viewing_utility_parts', 14, in);
parts_one = call_with_thread_limit (1, 'viewing_utility_parts', 14, in{:});
assert (isequal (parts_one, parts_many), 'viewing_utility_parts depends on the team size');
sub = in;
sub{7} = in{7}(:, :, 6001:6500); sub{8} = in{8}(:, :, 6001:6500);
sub{11} = in{11}(6001:6500, :);
for k = 14:16
  sub{k} = in{k}(6001:6500);
end
got = module_outputs ('viewing_utility', 5, sub);
assert (isequal (got{1}, many{1}(6001:end, :)) && isequal (got{3}, many{3}(:, :, 6001:end)), ...
        'a market depends on the other markets of the call');
