% Two builds of the modules (for example the native and the portable one)
% agree to rounding: every module, called on one small valid case through
% the Octave-native folder of each build (MODULES_BUILD_A_DIR, _B_DIR), gives
% outputs of the same size whose largest relative difference, per module, is
% at most 1e-12. Prints that difference for each module.
1;
function values = outputs_of (dir, name, nout, args)
  for d = {getenv('MODULES_BUILD_A_DIR'), getenv('MODULES_BUILD_B_DIR')}
    if (any (strcmp (d{1}, strsplit (path (), pathsep ()))))
      rmpath (d{1});
    end
  end
  addpath (dir);
  clear (name);
  assert (strcmp (fileparts (which (name)), dir), '%s: not loaded from %s', name, dir);
  state = warning ('off', 'all');
  values = cell (1, nout);
  [values{:}] = feval (name, args{:});
  warning (state);
end

function d = relative_difference (x, y)
  % Largest |x - y| / |y| over elements; equal elements (NaN and infinities
  % included) count 0, and where y is 0 the difference is taken as it is.
  x = x(:); y = y(:);
  same = (x == y) | (isnan (x) & isnan (y));
  scale = abs (y); scale(scale == 0) = 1;
  r = abs (x - y) ./ scale;
  r(same) = 0;
  r(isnan (r)) = Inf;   % NaN against a number, or infinities of two signs
  d = max ([0; r]);
end

a_dir = getenv ('MODULES_BUILD_A_DIR');
b_dir = getenv ('MODULES_BUILD_B_DIR');
assert (! isempty (a_dir) && ! isempty (b_dir), 'MODULES_BUILD_A_DIR and MODULES_BUILD_B_DIR name the builds');

rand ('seed', 5); randn ('seed', 5);
n = 12; first = repelem ((1:4:n)', 4); cs = [first, first + 3];
fix = {ones(n, 2), exp(0.3 * randn(n, 9)), exp(0.3 * randn(n, 9)), ones(n, 9), ones(n, 9), [], ...
       ones(n, 9), cs, cs, ones(n, 1) / 4, 0.05 + 0.1 * rand(n, 1), 0.02 + 0.02 * rand(n, 1), []};
view_in = viewing_problem_ref (5, 4, 3, 31);
parts = outputs_of (a_dir, 'viewing_utility_parts', 14, view_in);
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
  'meanutil_fixpoint_blocks', 1,  fix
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

worst = 0;
for c = 1:rows (cases)
  [name, nout, args] = cases{c, :};
  va = outputs_of (a_dir, name, nout, args);
  vb = outputs_of (b_dir, name, nout, args);
  d = 0;
  for j = 1:nout
    assert (isequal (size (va{j}), size (vb{j})), '%s: output %d differs in size', name, j);
    d = max (d, relative_difference (va{j}, vb{j}));
  end
  printf ('%-26s largest relative difference %.3g\n', name, d);
  assert (d <= 1e-12, '%s: the builds differ by %.3g relative', name, d);
  worst = max (worst, d);
end
printf ('all modules: largest relative difference %.3g\n', worst);
