function side_by_side ()
  % Times each module against fast vectorised Octave code of the same
  % formulas, in one run, and prints one line per module: the module's whole
  % call, the host's own cost of creating and handing back that call's
  % outputs (output_floor with the same sizes), what the module adds to it,
  % the reference's time, the ratio reference / module and the largest
  % relative difference.
  % Each bench/sbs_<module>.m returns a struct with fields name, rounds, call
  % (a handle running the module), reference (a handle running the
  % reference), both returning what is compared (an array, or a cell of
  % arrays), and out_sizes, one row [r c p q] per output that call requests.
  t_run = tic;
  here = fileparts (mfilename ('fullpath'));
  addpath (fullfile (here, 'fast'));
  files = dir (fullfile (here, 'sbs_*.m'));
  printf ('%-26s %11s %11s %11s %11s %8s %10s\n', 'module', 'module (s)', 'floor (s)', ...
          'mod-floor', 'octave (s)', 'ratio', 'max diff');
  for k = 1:numel (files)
    [~, fn] = fileparts (files(k).name);
    c = feval (fn);
    t_mod = median_time (c.call, c.rounds);
    n_out = rows (c.out_sizes);
    floor_call = @() floor_outputs (c.out_sizes, n_out);
    t_floor = median_time (floor_call, c.rounds);
    t_ref = median_time (c.reference, max (5, ceil (c.rounds / 2)));
    a = flat (c.call ()); b = flat (c.reference ());
    if (numel (a) != numel (b))
      error ('side_by_side:size', '%s: the module gives %d values, the reference %d', ...
             c.name, numel (a), numel (b));
    end
    d = max ([0; abs(a - b) ./ max(1, abs (b))]);
    printf ('%-26s %11.4g %11.4g %11.4g %11.4g %8.2f %10.3g\n', c.name, t_mod, t_floor, ...
            t_mod - t_floor, t_ref, t_ref / t_mod, d);
  end
  printf ('side-by-side run: %.1f s\n', toc (t_run));
end

function out = floor_outputs (sizes, n_out)
  % Every output of the floor requested, so that each one is handed back.
  out = cell (1, n_out);
  [out{:}] = output_floor (sizes);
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
    tic; f (); times(r) = toc;
  end
  t = median (times);
end
