function out = module_outputs (f, nout, args)
  % The nout outputs of f (args{:}) as a cell array; f is a module's name or
  % a function handle.
  out = cell (1, nout);
  [out{:}] = feval (f, args{:});
end
