function side_by_side ()
  % Times each module against a vectorised Octave reference of the same
  % formulas, in one run, and prints one line per module: the module's call
  % time, the reference's time, their ratio and the largest difference.
  % Each bench/sbs_<module>.m returns a struct with fields name, call (a
  % handle running the module) and reference (a handle running the
  % reference), both returning the output that is compared.
  here = fileparts (mfilename ('fullpath'));
  files = dir (fullfile (here, 'sbs_*.m'));
  printf ('%-26s %12s %12s %8s %12s\n', 'module', 'module (s)', 'octave (s)', 'ratio', 'max diff');
  for k = 1:numel (files)
    [~, fn] = fileparts (files(k).name);
    c = feval (fn);
    t_mod = median_time (c.call, c.rounds);
    t_ref = median_time (c.reference, max (1, ceil (c.rounds / 2)));
    a = c.call (); b = c.reference ();
    d = max (abs (a(:) - b(:)) ./ max (1, abs (b(:))));
    printf ('%-26s %12.4g %12.4g %8.2f %12.3g\n', c.name, t_mod, t_ref, t_ref / t_mod, d);
  end
end

function t = median_time (f, rounds)
  times = zeros (rounds, 1);
  for r = 1:rounds
    tic; f (); times(r) = toc;
  end
  t = median (times);
end
