% The two bindings cannot be told apart except by speed: every module, called
% through build/mex and through build/oct on one small valid case, gives the
% same outputs bit for bit (size and class included) and the same warnings,
% and on wrong calls the same error identifier and message. Also the same
% result with no output requested (ans) and the same help text.
1;
function out = outcome (name, nout, args)
  % What a caller sees of one call: outputs, or the error; and the warning.
  lastwarn ('');
  state = warning ('off', 'all');
  out = struct ('values', {{}}, 'id', '', 'message', '', 'warning', '', 'warning_id', '');
  try
    if (nout == 0)
      clear ans;
      feval (name, args{:});
      out.values = {ans};
    else
      out.values = cell (1, nout);
      [out.values{:}] = feval (name, args{:});
    end
  catch err
    out.id = err.identifier;
    out.message = err.message;
  end
  [out.warning, out.warning_id] = lastwarn ();
  warning (state);
end

function use_binding (dir, names)
  % Puts one binding's folder on the path and drops loaded modules.
  for d = {getenv('MODULES_MEX_DIR'), getenv('MODULES_OCT_DIR')}
    if (any (strcmp (d{1}, strsplit (path (), pathsep ()))))
      rmpath (d{1});
    end
  end
  addpath (dir);
  for k = 1:numel (names)
    clear (names{k});
  end
end

rand ('seed', 5); randn ('seed', 5);
mex_dir = getenv ('MODULES_MEX_DIR');
oct_dir = getenv ('MODULES_OCT_DIR');
assert (! isempty (mex_dir) && ! isempty (oct_dir), 'MODULES_MEX_DIR and MODULES_OCT_DIR name the builds');

% One small valid case per module: {name, outputs, inputs}.
n = 12; first = repelem ((1:4:n)', 4); cs = [first, first + 3];
fix = {ones(n, 2), exp(0.3 * randn(n, 9)), exp(0.3 * randn(n, 9)), ones(n, 9), ones(n, 9), [], ...
       ones(n, 9), cs, cs, ones(n, 1) / 4, 0.05 + 0.1 * rand(n, 1), 0.02 + 0.02 * rand(n, 1), []};
fix_nan = fix; fix_nan{1}(2, 1) = NaN;        % a NaN row: the nonFinite warning
view_in = viewing_problem_ref (5, 4, 3, 31);
parts = cell (1, 14);
use_binding (mex_dir, {'viewing_utility_parts'});
[parts{:}] = viewing_utility_parts (view_in{:});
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

for c = 1:rows (cases)
  [name, nout, args] = cases{c, :};
  % The valid call with every output and with none; too few inputs; too many
  % outputs; input 1 as text (a caller error where input 1 is read).
  bad_type = args; bad_type{1} = 'x';
  calls = {nout, args; 0, args; nout, args(1:end-1); nout + 1, args; nout, bad_type};
  seen = cell (2, rows (calls));
  dirs = {mex_dir, oct_dir};
  for b = 1:2
    use_binding (dirs{b}, {name});
    assert (strcmp (fileparts (which (name)), dirs{b}), '%s: not loaded from %s', name, dirs{b});
    for k = 1:rows (calls)
      seen{b, k} = outcome (name, calls{k, 1}, calls{k, 2});
    end
    help_text{b} = regexprep (evalc (sprintf ('help %s', name)), '^[^\n]*\n', '');
  end
  assert (isempty (seen{1, 1}.id), '%s: the valid case fails: %s', name, seen{1, 1}.message);
  assert (! isempty (seen{1, 3}.id) && ! isempty (seen{1, 4}.id), '%s: wrong calls succeed', name);
  for k = 1:rows (calls)
    [m, o] = deal (seen{1, k}, seen{2, k});
    assert (strcmp (m.id, o.id) && strcmp (m.message, o.message), ...
            '%s, call %d: MEX raised %s "%s", native %s "%s"', name, k, m.id, m.message, o.id, o.message);
    assert (strcmp (m.warning_id, o.warning_id) && strcmp (m.warning, o.warning), ...
            '%s, call %d: warnings differ: "%s" / "%s"', name, k, m.warning, o.warning);
    assert (numel (m.values) == numel (o.values), '%s, call %d: output counts differ', name, k);
    for j = 1:numel (m.values)
      x = m.values{j}; y = o.values{j};
      same = isequal (size (x), size (y)) && strcmp (class (x), class (y)) && ...
             isequal (typecast (x(:), 'uint64'), typecast (y(:), 'uint64'));
      assert (same, '%s, call %d: output %d differs between the bindings', name, k, j);
    end
  end
  assert (strcmp (help_text{1}, help_text{2}), '%s: help texts differ', name);
end

