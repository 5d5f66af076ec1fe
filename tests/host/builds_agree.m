% Two builds of the modules (for example the native and the portable one)
% agree to rounding: every module, called on one small valid case through
% the Octave-native folder of each build (MODULES_BUILD_A_DIR, _B_DIR), gives
% outputs of the same size whose largest relative difference, per module, is
% at most 1e-12. Prints that difference for each module.
1;
function values = outputs_of (dir, name, nout, args)
  use_module_folder (dir, {getenv('MODULES_BUILD_A_DIR'), getenv('MODULES_BUILD_B_DIR')}, {name});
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

cases = small_module_cases (@(view_in) outputs_of (a_dir, 'viewing_utility_parts', 14, view_in));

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
