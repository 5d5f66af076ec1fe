% Ctrl-C during a fixed point that cannot converge (column 2 grows by 0.1%
% a pass, so the cap of 100000 passes would take minutes): under the native
% binding the call ends within a pass, its unwind_protect cleanup runs,
% Octave is back at its prompt, and the module works again in the same
% session. Each fixed point runs in an interactive octave-cli reading its
% commands from a file, and is sent SIGINT once it is inside the call. The
% blocked one has 5000 one-row blocks: two chunks, so the calling thread
% waits while other threads iterate.
oct_dir = getenv ('MODULES_OCT_DIR');
assert (! isempty (oct_dir), 'MODULES_OCT_DIR names the native build');
dir = tempname ();
mkdir (dir);
cleanup = onCleanup (@() confirm_recursive_rmdir (false, 'local') || rmdir (dir, 's'));

cases = {'meanutil_fixpoint', 2000; 'meanutil_fixpoint_blocks', 5000};
pids = zeros (1, rows (cases));
for c = 1:rows (cases)
  [name, n] = cases{c, :};
  tag = fullfile (dir, name);
  fid = fopen ([tag '.cmds'], 'w');
  fprintf (fid, "addpath ('%s');\n", oct_dir);
  fprintf (fid, "n = %d; E0 = ones (n, 2); f = ones (n, 200); base = zeros (n, 200);\n", n);
  fprintf (fid, "cs = [ones(n, 1), zeros(n, 1)]; agg = [(1:n)', (1:n)']; w = ones (n, 1);\n");
  fprintf (fid, "args = {E0, f, f, f, f, [], base, cs, agg, w, 0.5 * ones(n, 1), 1.001 * ones(n, 1), []};\n");
  fprintf (fid, "fclose (fopen ('%s.started', 'w'));\n", tag);
  fprintf (fid, "unwind_protect, E = %s (args{:}); fclose (fopen ('%s.returned', 'w')); unwind_protect_cleanup, fclose (fopen ('%s.cleanup', 'w')); end_unwind_protect\n", name, tag, tag);
  % Back at the prompt: the next command runs, and a converging call works.
  fprintf (fid, "args{12} = ones (n, 1); E = %s (args{:});\n", name);
  fprintf (fid, "if (all (isfinite (E(:)))), fclose (fopen ('%s.again', 'w')); end\nexit (0);\n", tag);
  fclose (fid);
  % Job control keeps SIGINT from being ignored by the background process.
  [status, out] = system (sprintf ("bash -c 'set -m; octave-cli --no-history --norc --quiet --interactive < %s.cmds > %s.log 2>&1 & echo $!'", tag, tag));
  assert (status == 0, 'could not start octave-cli: %s', out);
  pids(c) = str2double (out);
end

for c = 1:rows (cases)
  [name, n] = cases{c, :};
  tag = fullfile (dir, name);
  t0 = tic ();
  while (! exist ([tag '.started'], 'file') && toc (t0) < 60)
    pause (0.1);
  end
  assert (exist ([tag '.started'], 'file') == 2, '%s: the subprocess did not start', name);
end
pause (1.5);  % well inside the calls
for c = 1:rows (cases)
  system (sprintf ('kill -INT %d', pids(c)));
end
t0 = tic ();
running = true (1, rows (cases));
while (any (running) && toc (t0) < 20)
  pause (0.2);
  for c = find (running)
    running(c) = system (sprintf ('kill -0 %d 2> /dev/null', pids(c))) == 0;
  end
end
for c = find (running)
  system (sprintf ('kill -KILL %d', pids(c)));
end
for c = 1:rows (cases)
  [name, n] = cases{c, :};
  tag = fullfile (dir, name);
  log = fileread ([tag '.log']);
  assert (! running(c), '%s: still running %g s after SIGINT: %s', name, toc (t0), log);
  assert (exist ([tag '.cleanup'], 'file') == 2, '%s: the call did not unwind: %s', name, log);
  assert (exist ([tag '.returned'], 'file') == 0, '%s: the call returned instead of being interrupted', name);
  assert (exist ([tag '.again'], 'file') == 2, ...
          '%s: no working call at the prompt after the interrupt: %s', name, log);
end
