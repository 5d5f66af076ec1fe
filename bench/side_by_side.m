function side_by_side (build)
  % Times each module through both bindings against fast vectorised Octave
  % code of the same formulas, in one run, and prints one line per module:
  %   native    whole call through build/oct (outputs handed back uncopied)
  %   mex       whole call through build/mex (Octave's MEX layer copies
  %             every output on return)
  %   floor nat, floor mex
  %             output_floor with the same output sizes through each binding:
  %             the host's own cost of creating and handing back those outputs
  %   ones      Octave's own cost of creating outputs of those sizes (ones of
  %             each size, every element written as output_floor does)
  %   octave    the vectorised Octave reference
  %   ratio     octave / native
  %   max diff  largest relative difference between native and reference,
  %             followed by "bits differ" when native and MEX outputs are not
  %             identical bit for bit (values, size and class).
  % build is the build folder holding oct/ and mex/ (default: ../build).
  % Each bench/sbs_<module>.m returns a struct with fields name, rounds, call
  % (a handle running the module), reference (a handle running the
  % reference), both returning what is compared (an array, or a cell of
  % arrays), and out_sizes, one row [r c p q] per output that call requests.
  % call must name the module when it runs (a direct call, a name, or a
  % handle created inside call), so that it reaches whichever binding is on
  % the path at that moment; each timing checks with which that it does.
  t_run = tic;
  here = fileparts (mfilename ('fullpath'));
  if (nargin < 1)
    build = fullfile (here, '..', 'build');
  end
  build = make_absolute_filename (build);
  dirs = struct ('native', fullfile (build, 'oct'), 'mex', fullfile (build, 'mex'));
  saved_path = path ();
  cleanup = onCleanup (@() path (saved_path));
  addpath (fullfile (here, 'fast'));
  use_binding (dirs, 'native', {});   % for problems built with a module's help
  files = dir (fullfile (here, 'sbs_*.m'));
  printf ('%-26s %10s %10s %10s %10s %10s %10s %7s %10s\n', 'module', 'native (s)', ...
          'mex (s)', 'floor nat', 'floor mex', 'ones (s)', 'octave (s)', 'ratio', 'max diff');
  for k = 1:numel (files)
    [~, fn] = fileparts (files(k).name);
    c = feval (fn);
    n_out = rows (c.out_sizes);
    floor_call = @() floor_outputs (c.out_sizes, n_out);

    use_binding (dirs, 'native', {c.name, 'output_floor'});
    t_nat = median_time (c.call, c.rounds);
    t_floor_nat = median_time (floor_call, c.rounds);
    a_nat = c.call ();

    use_binding (dirs, 'mex', {c.name, 'output_floor'});
    t_mex = median_time (c.call, c.rounds);
    t_floor_mex = median_time (floor_call, c.rounds);
    a_mex = c.call ();
    bits_same = same_bits (a_nat, a_mex);
    clear a_mex;

    t_ones = median_time (@() ones_outputs (c.out_sizes, n_out), c.rounds);
    t_ref = median_time (c.reference, max (5, ceil (c.rounds / 2)));

    a = flat (a_nat); b = flat (c.reference ());
    if (numel (a) != numel (b))
      error ('side_by_side:size', '%s: the module gives %d values, the reference %d', ...
             c.name, numel (a), numel (b));
    end
    d = sprintf ('%10.3g', max ([0; abs(a - b) ./ max(1, abs (b))]));
    if (! bits_same)
      d = [d, '  bits differ'];
    end
    printf ('%-26s %10.4g %10.4g %10.4g %10.4g %10.4g %10.4g %7.2f %s\n', c.name, t_nat, ...
            t_mex, t_floor_nat, t_floor_mex, t_ones, t_ref, t_ref / t_nat, d);
  end
  printf ('side-by-side run: %.1f s\n', toc (t_run));
end

function use_binding (dirs, which_one, names)
  % Puts one binding's folder on the path (the other off it), drops the
  % loaded modules, and checks that each name now resolves to that folder.
  for d = {dirs.native, dirs.mex}
    if (any (strcmp (d{1}, strsplit (path (), pathsep ()))))
      rmpath (d{1});
    end
  end
  folder = dirs.(which_one);
  addpath (folder);
  ext = struct ('native', '.oct', 'mex', '.mex');
  for k = 1:numel (names)
    clear (names{k});
    want = fullfile (folder, [names{k}, ext.(which_one)]);
    if (! strcmp (which (names{k}), want))
      error ('side_by_side:binding', '%s resolves to "%s", not to %s', names{k}, ...
             which (names{k}), want);
    end
  end
end

function out = floor_outputs (sizes, n_out)
  % Every output of the floor requested, so that each one is handed back.
  out = cell (1, n_out);
  [out{:}] = output_floor (sizes);
end

function out = ones_outputs (sizes, n_out)
  % Octave's own outputs of the same sizes, every element written.
  out = cell (1, n_out);
  for k = 1:n_out
    out{k} = ones (sizes(k, :));
  end
end

function s = same_bits (x, y)
  % Identical values bit for bit (NaN payloads and signed zeros included),
  % sizes and classes.
  if (iscell (x) || iscell (y))
    s = iscell (x) && iscell (y) && isequal (size (x), size (y)) ...
        && all (cellfun (@same_bits, x, y));
    return;
  end
  s = strcmp (class (x), class (y)) && isequal (size (x), size (y)) ...
      && isreal (x) == isreal (y);
  if (s && isfloat (x))
    % in slices, so that a large output is not copied whole
    n = numel (x); step = 2^20;
    for i = 1:step:n
      j = min (n, i + step - 1);
      xs = x(i:j); ys = y(i:j);
      if (! (isequal (typecast (real (xs(:)), 'uint8'), typecast (real (ys(:)), 'uint8')) ...
             && isequal (typecast (imag (xs(:)), 'uint8'), typecast (imag (ys(:)), 'uint8'))))
        s = false;
        return;
      end
    end
  elseif (s)
    s = isequal (x, y);
  end
end

function v = flat (x)
  if (iscell (x))
    x = cellfun (@(y) y(:), x, 'UniformOutput', false);
    v = vertcat (x{:});
  else
    v = x(:);
  end
end

function t = median_time (f, rounds)
  times = zeros (rounds, 1);
  for r = 1:rounds
    t0 = tic; f (); times(r) = toc (t0);
  end
  t = median (times);
end
