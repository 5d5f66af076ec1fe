function varargout = expect_warning (f, id, nout)
  % Calls f() with nout outputs and checks that its last warning is id.
  % Returns the outputs.
  if (nargin < 3)
    nout = 1;
  end
  lastwarn ('');
  state = warning ('on', id);
  varargout = cell (1, nout);
  [varargout{:}] = f ();
  warning (state);
  [~, got] = lastwarn ();
  if (! strcmp (got, id))
    error ('expect_warning:missing', 'expected warning %s, got "%s"', id, got);
  end
end
