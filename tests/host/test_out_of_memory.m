% Calls whose outputs cannot be had end in <module>:outOfMemory at once,
% naming the outputs, and leave the host usable: one output larger than the
% address space allows to allocate, and two outputs that each fit in memory
% but together do not (the second would otherwise be refused only after the
% first had been zero-filled).

function bytes = physical_memory ()
  % MemTotal of /proc/meminfo, in bytes.
  text = fileread ('/proc/meminfo');
  kb = sscanf (text(strfind (text, 'MemTotal:') + 9:end), '%f', 1);
  bytes = kb * 1024;
end

function timed_error (f, id, fragment, what)
  tic;
  expect_error (f, id, fragment);
  t = toc;
  assert (t < 2, '%s: the error took %.2f s', what, t);
end

% One 80 GB output: 100000 rows of one draw, one choice set of all rows.
n = 1e5;
timed_error (@() share_derivs (1, ones (n, 1), ones (n, 1) / n, repmat ([1 n], n, 1), []), ...
             'share_derivs:outOfMemory', 'output 1 (100000 x 100000', 'one output beyond memory');

% Two outputs of 0.6 of the memory each.
n = ceil (sqrt (0.6 * physical_memory () / 8));
timed_error (@() share_derivs (1, ones (n, 1), ones (n, 1) / n, repmat ([1 n], n, 1), []), ...
             'share_derivs:outOfMemory', 'machine''s memory', 'two outputs beyond memory together');

% The host still works, and so does the module.
[P, Q] = share_derivs (1, [1; 2], [0.5; 0.25], [1 2; 1 2], []);
assert (isequal (P, [0.25 0.125; 0.125 0.1875]), 'plain terms after the failures');
assert (isequal (Q, [0.25 0.125; 0.25 0.375]), 'scaled terms after the failures');
