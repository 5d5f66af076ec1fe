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

% The parts that viewing_utility_deriv takes, made through the MEX build.
function parts = mex_parts (view_in, mex_dir, oct_dir)
  use_module_folder (mex_dir, {mex_dir, oct_dir}, {'viewing_utility_parts'});
  parts = cell (1, 14);
  [parts{:}] = viewing_utility_parts (view_in{:});
end

mex_dir = getenv ('MODULES_MEX_DIR');
oct_dir = getenv ('MODULES_OCT_DIR');
assert (! isempty (mex_dir) && ! isempty (oct_dir), 'MODULES_MEX_DIR and MODULES_OCT_DIR name the builds');

% One small valid case per module: {name, outputs, inputs}.
cases = small_module_cases (@(view_in) mex_parts (view_in, mex_dir, oct_dir));

for c = 1:rows (cases)
  [name, nout, args] = cases{c, :};
  % The valid call with every output and with none; too few inputs; too many
  % outputs; input 1 as text (a caller error where input 1 is read).
  bad_type = args; bad_type{1} = 'x';
  calls = {nout, args; 0, args; nout, args(1:end-1); nout + 1, args; nout, bad_type};
  seen = cell (2, rows (calls));
  dirs = {mex_dir, oct_dir};
  for b = 1:2
    use_module_folder (dirs{b}, dirs, {name});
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

