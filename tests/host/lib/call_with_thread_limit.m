function out = call_with_thread_limit (limit, name, nout, varargin)
  % Calls module `name` with the given inputs in a fresh Octave process whose
  % OpenMP runtime is limited to `limit` threads (OMP_THREAD_LIMIT), and
  % returns its nout outputs as a cell array. The limit is read when the
  % runtime starts, so it cannot be set inside this process.
  dir = tempname ();
  mkdir (dir);
  cleanup = onCleanup (@() remove_dir (dir));
  args = varargin;
  save ('-binary', fullfile (dir, 'in.bin'), 'args', 'nout', 'name');
  paths = strjoin (cellfun (@(p) sprintf ("addpath('%s');", p), ...
                            {fileparts(which (name))}, 'UniformOutput', false), ' ');
  code = sprintf (["%s load('%s'); res = cell(1, nout); [res{:}] = feval(name, args{:}); " ...
                   "save('-binary', '%s', 'res');"], ...
                  paths, fullfile (dir, 'in.bin'), fullfile (dir, 'out.bin'));
  cmd = sprintf ('OMP_THREAD_LIMIT=%d octave-cli --no-history --norc --quiet --eval "%s"', ...
                 limit, code);
  [status, text] = system (cmd);
  if (status != 0)
    error ('call_with_thread_limit:failed', 'subprocess failed: %s', text);
  end
  data = load (fullfile (dir, 'out.bin'));
  out = data.res;
end

function remove_dir (dir)
  confirm_recursive_rmdir (false, "local");
  rmdir (dir, 's');
end
