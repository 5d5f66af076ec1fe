% viewing_utility_deriv: the response of the time shares and viewing
% exponents to one parameter.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

% Time shares and viewing exponents (without utility_scale) at a point.
function [x1, x2, s1, s2] = viewing_point (in)
  P = module_outputs ('viewing_utility_parts', 14, in);
  n = rows (in{1});
  c = P{2};
  x1 = squeeze (sum (c .* P{11}, 1) - c(n, :, :) .* 9.218407743053941).';
  x2 = squeeze (sum (c .* P{12}, 1) - c(n, :, :) .* 9.218407743053941).';
  s1 = P{9}; s2 = P{10};
end

% Selectors: kind, row, column.
selectors = {1, 2, 4;  1, 3, 3;  1, 5, 1;  2, 2, 6;  2, 5, 7;  3, 2, 0;  3, 4, 0};
n = 5; H = 4; nm = 3;
in = viewing_problem_ref (n, H, nm, 31);
parts = module_outputs ('viewing_utility_parts', 14, in);
assert (any (parts{1}(:) == 0) && any (parts{1}(:) == 1), 'the fixture should hold both indicators');

% Against the vectorised reference and against a central difference of
% viewing_utility_parts (the indicators do not depend on the parameters).
% taste_mixing_derivative is the derivative with the exact normal density,
% while the model's normal_cdf is an approximation (error below 1e-7 in
% value): under kind 1 the two agree to about 1e-5, under kinds 2 and 3
% to the accuracy of the difference.
h = 1e-6;
fd_tolerance = [1e-4, 1e-7, 1e-7];
for t = 1:rows (selectors)
  [kind, r, k] = selectors{t, :};
  label = sprintf ('kind %d, row %d, col %d', kind, r, k);
  got = module_outputs ('viewing_utility_deriv', 5, [in, {kind, r, k}, parts]);
  want = viewing_utility_deriv_ref (in{:}, kind, r, k, parts{:});
  for q = 1:5
    expect_close (got{q}, want{q}, 1e-12, sprintf ('%s, output %d against the reference', label, q));
  end
  assert (all (got{5}(:) == 0), '%s: exponent_derivative_base is not 0', label);
  plus = in; minus = in;
  switch (kind)
    case 1
      slot = unique ([sub2ind([n n], r, k), sub2ind([n n], k, r)]);
      plus{5}(slot) += h; minus{5}(slot) -= h;
    case 2
      plus{1}(r, k) += h; minus{1}(r, k) -= h;
    case 3
      plus{3}(r) += h; minus{3}(r) -= h;
  end
  [a1, a2, as1, as2] = viewing_point (plus);
  [b1, b2, bs1, bs2] = viewing_point (minus);
  fd = {(a1 - b1) / (2 * h), (a2 - b2) / (2 * h), (as1 - bs1) / (2 * h), (as2 - bs2) / (2 * h)};
  for q = 1:4
    expect_close (got{q}, fd{q}, fd_tolerance(kind), sprintf ('%s, output %d against a central difference', label, q));
  end
  assert (any (got{1}(:) != 0), '%s: no response at all', label);
end

% Zero responses: the reference channel's weight, and under kinds 2 and 3 a
% row outside the channels.
for c = {{3, n, 0}, {3, n + 1, 0}, {2, 0, 3}, {2, -7, 1}, {3, 0, 0}}
  got = module_outputs ('viewing_utility_deriv', 5, [in, c{1}, parts]);
  assert (all (cellfun (@(x) all (x(:) == 0), got)), 'kind %d, row %d: responses are not zero', c{1}{1:2});
end

% A household whose selected channel has indicator 0 does not respond.
[j, i, m] = ind2sub (size (parts{1}), find (parts{1} == 0, 1));
got = module_outputs ('viewing_utility_deriv', 5, [in, {2, j, 1}, parts]);
assert (got{1}(m, i) == 0 && got{2}(m, i) == 0 && all (got{3}(:, i, m) == 0) && all (got{4}(:, i, m) == 0), ...
        'a household with indicator 0 at the selected channel responds');

% Selectors truncate: kind 2.9, row 2.7, column 3.99 act as 2, 2, 3.
assert (isequal (module_outputs ('viewing_utility_deriv', 5, [in, {2.9, 2.7, 3.99}, parts]), ...
                 module_outputs ('viewing_utility_deriv', 5, [in, {2, 2, 3}, parts])), 'selectors do not truncate');

% Inputs that are not read change nothing: 1 (beyond its row count), 3 to 5,
% 7 to 10, 13, 17, 27 and 28 under every kind; 33 under kinds 2 and 3; 34
% under kinds 1 and 2.
for t = [1 4 6]
  sel = selectors(t, :);
  base = module_outputs ('viewing_utility_deriv', 5, [in, sel, parts]);
  odd = [in, sel, parts];
  for q = [1 3 4 5 7 8 9 10 13 17 27 28]
    odd{q} = NaN (size (odd{q}));
  end
  odd{2} = 'x' (ones (1, H));
  if (sel{1} != 1)
    odd{33} = [];
  end
  if (sel{1} != 3)
    odd{34} = [];
  end
  assert (isequal (module_outputs ('viewing_utility_deriv', 5, odd), base), 'kind %d: an unread input changed the outputs', sel{1});
end

% One channel: kind 1 uses taste_mixing_derivative(1, 1, i, m), kind 3 gives zeros.
one = viewing_problem_ref (1, 3, 2, 32);
p1 = module_outputs ('viewing_utility_parts', 14, one);
got = module_outputs ('viewing_utility_deriv', 5, [one, {1, 1, 1}, p1]);
want = viewing_utility_deriv_ref (one{:}, 1, 1, 1, p1{:});
expect_close (got{1}, want{1}, 1e-12, 'one channel, kind 1');
got = module_outputs ('viewing_utility_deriv', 5, [one, {3, 1, 0}, p1]);
assert (all (cellfun (@(x) all (x(:) == 0), got)), 'one channel, kind 3: not zero');

% No markets: empty outputs.
none = viewing_problem_ref (2, 3, 0, 33);
none{14} = zeros (0, 1); none{15} = zeros (0, 1); none{16} = zeros (0, 1);
p0 = module_outputs ('viewing_utility_parts', 14, none);
got = module_outputs ('viewing_utility_deriv', 5, [none, {1, 1, 2}, p0]);
assert (all (cellfun (@isempty, got)) && isequal (size (got{3}), [2 3 0]), 'no markets: outputs');

% The team does not matter: 6500 markets are three chunks of 3000.
big = viewing_problem_ref (3, 2, 6500, 34);
pb = module_outputs ('viewing_utility_parts', 14, big);
args = [big, {1, 1, 3}, pb];
assert (isequal (call_with_thread_limit (1, 'viewing_utility_deriv', 5, args{:}), ...
                 module_outputs ('viewing_utility_deriv', 5, args)), 'viewing_utility_deriv depends on the team size');
