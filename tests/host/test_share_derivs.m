% share_derivs: agreement with the vectorised reference, entries outside the
% ranges, empty dimensions and caller errors.
rand ('seed', 5); randn ('seed', 5);

% Choice sets of 50 rows, with rows of odd ranges: (2, 4) for row 3, (i, i),
% a range that misses its own row, an empty range, truncated bounds.
n = 230; nd = 40;
first = 50 * floor ((0:n - 1)' / 50) + 1;
cs = [first, min(first + 49, n)];
cs(3, :) = [2, 4];
cs(60, :) = [60, 60];
cs(61, :) = [70, 75];
cs(62, :) = [9, 8];
cs(120, :) = [101.9, 150.2];
c = [0.8, 99];  % only the first element is read
x = randn (n, nd);
s = 0.04 * rand (n, nd);
[P, Q] = share_derivs (c, x, s, cs, 'unread');
[P_ref, Q_ref] = share_derivs_ref (c, x, s, cs);
expect_close (P, P_ref, 1e-12, 'plain terms');
expect_close (Q, Q_ref, 1e-12, 'scaled terms');
assert (isequal (find (P(3, :)), 2:4), 'row 3 fills columns 2 to 4 only');
assert (isequal (find (P(60, :)), 60) && P(60, 60) > 0, 'a range (i, i) gives the diagonal only');
assert (P(61, 61) == 0 && all (P(61, 70:75) > 0), 'a range without its row has no diagonal');
assert (! any (P(62, :)) && ! any (Q(62, :)), 'an empty range fills nothing');
assert (all (P(1, 2:50) > 0), 'off-diagonal entries carry no minus sign');

% No draws: NaN inside the ranges (c is not read), 0 outside; no rows: 0 x 0.
[P, Q] = share_derivs ([], zeros (4, 0), zeros (4, 0), [1 2; 1 2; 3 4; 5 4], []);
inside = logical ([1 1 0 0; 1 1 0 0; 0 0 1 1; 0 0 0 0]);
assert (all (isnan (P(inside))) && all (isnan (Q(inside))));
assert (all (P(! inside) == 0) && all (Q(! inside) == 0));
[P, Q] = share_derivs (1, zeros (0, 3), zeros (0, 3), zeros (0, 2), []);
assert (isequal (size (P), [0 0]) && isequal (size (Q), [0 0]));

% Caller errors.
expect_error (@() share_derivs (c, x, s, [cs(1:4, :); 40, 231; cs(6:end, :)], []), ...
              'share_derivs:indexOutOfRange', 'input 4 (choice_set_range): row 5 names rows 40 to 231');
expect_error (@() share_derivs (c, x, s, cs(1:end - 1, :), []), 'share_derivs:tooShort', 'input 4');
expect_error (@() share_derivs (c, x(:, 1:end - 1), s, cs, []), 'share_derivs:tooShort', 'input 2');
expect_error (@() share_derivs ([], x, s, cs, []), 'share_derivs:tooShort', 'input 1');
expect_error (@() share_derivs (c, x, single (s), cs, []), 'share_derivs:notRealDouble', 'input 3');
expect_error (@() share_derivs (c, x, s, [cs(:, 1), cs(:, 2) * Inf], []), 'share_derivs:notInteger', 'row 1, column 2');
expect_error (@() share_derivs (c, x, s, cs), 'share_derivs:nrhs');
expect_error (@() module_outputs ('share_derivs', 3, {c, x, s, cs, []}), 'share_derivs:nlhs');

