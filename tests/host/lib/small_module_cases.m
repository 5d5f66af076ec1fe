function cases = small_module_cases (parts_of)
  % One small valid call of every module, rows {name, outputs, inputs}, from
  % a fixed seed. parts_of (view_in) returns the 14 outputs of
  % viewing_utility_parts for the viewing case (inputs 21 to 34 of
  % viewing_utility_deriv). The blocked fixed point's start has a NaN row,
  % so that its nonFinite warning is raised too.
  rand ('seed', 5); randn ('seed', 5);
  n = 12; first = repelem ((1:4:n)', 4); cs = [first, first + 3];
  fix = {ones(n, 2), exp(0.3 * randn(n, 9)), exp(0.3 * randn(n, 9)), ones(n, 9), ones(n, 9), [], ...
         ones(n, 9), cs, cs, ones(n, 1) / 4, 0.05 + 0.1 * rand(n, 1), 0.02 + 0.02 * rand(n, 1), []};
  fix_nan = fix; fix_nan{1}(2, 1) = NaN;
  view_in = viewing_problem_ref (5, 4, 3, 31);
  parts = parts_of (view_in);
  T = double (rand (6, 4) < 0.7);
  single_args = {3, 1.5, 1.2, 1.8, 2.1, T, -0.5 - rand(7, 1), 0.1 * randn(6, 7), -0.5 - rand(5, 1), ...
                 0.1 * randn(6, 5), 0.2 * rand(6, 4), 1.7, 1, [0.4; 0.6], 1, randn(4, 1), 0.5 + rand(7, 1)};
  pick_args = {4, [1.2; 2.5], [1.1; 2.2], [1.4; 2.8], [0.9; 2.0], T, -0.5 - rand(7, 1), ...
               0.1 * randn(7, 6), -0.5 - rand(5, 1), 0.1 * randn(5, 6), 0.05 * rand(6, 4), 1.6, ...
               randn(4, 1), [0.3; 0.7], 1, randi(6, 7, 15, 4), double(rand(7, 6, 4) < 0.3)};
  price = @() [0.6 * rand(6, 1); 2 + rand()];
  focal_args = {2, price(), price(), price(), price(), T, -0.5 - rand(7, 1), randn(7, 6), ...
                -0.5 - rand(5, 1), randn(5, 6), 0.3 * rand(6, 4), 1.3, 4, [0.45; 0.55], 1, ...
                randn(4, 1), 0.5 + rand(7, 1), 2};
  menu_args = menu_earnings_problem (6, 5, 4, 3);
  within = @(m) struct ('sum', 0.5 + 3 * rand (m, 3), 'prob', rand (m, 3, 3) / 3);
  vw = @(m) {rand(m, 6), double(rand(m, 5, 3) > 0.4)};
  a = vw (7); b = vw (5);
  cases = {
    'meanutil_fixpoint',        1,  fix
    'meanutil_fixpoint_blocks', 1,  fix_nan
    'share_derivs',             2,  {0.7, randn(n, 9), rand(n, 9) / 5, cs, []}
    'hours_by_segment',         3,  {double(rand(9, 30) < 0.4), rand(9, 12), rand(9, 3)}
    'viewing_utility',          5,  view_in
    'viewing_utility_parts',    14, view_in
    'viewing_utility_deriv',    5,  [view_in, {2, 3, 1}, parts]
    'single_earnings',          5,  single_args
    'pick_earnings',            5,  pick_args
    'itemized_earnings_focal',  7,  focal_args
    'menu_earnings',            5,  menu_args
    'menu_earnings_presummed',  5,  menu_with_within(menu_args, within(6), within(5))
    'pick_viewing',             1,  {b{1}, a{1}, b{2}, a{2}, rand(5, 3, 2) / 4, rand(7, 3, 2) / 4, [], [0.4 0.9], [rand(5, 2), double(rand(5, 2) > 0.3)]}
    'itemized_viewing',         1,  {b{1}, a{1}, b{2}, a{2}, rand(5, 3) / 2, rand(7, 3) / 2, [], [0.25 0.5]}
    'itemized_viewing_focal',   1,  {b{1}, a{1}, b{2}, a{2}, rand(5, 3, 2) / 4, rand(7, 3, 2) / 4, [], [0.7 0.2], [rand(5, 2), double(rand(5, 2) > 0.3)], 3}
    'menu_viewing',             2,  {rand(5, 4), rand(7, 3, 3) / 9, rand(6, 3, 3) / 9, rand(7, 50), rand(6, 50), [], rand(3, 5), []}
  };
  assert (rows (cases) == 16, 'every module has a case');
end
