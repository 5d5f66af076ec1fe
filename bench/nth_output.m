function x = nth_output (f, nout, k, args)
  % Output k of f (args{:}) called with nout outputs requested.
  out = cell (1, nout);
  [out{:}] = f (args{:});
  x = out{k};
end
