function out = run_n (f, n, args)
  % The first n outputs of f (args{:}), in a cell: the modules' tests
  % request every output, as a caller would, and compare them one by one.
  out = cell (1, n);
  [out{:}] = f (args{:});
end
