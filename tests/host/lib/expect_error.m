function expect_error (f, id, fragment)
  % Calls f() and checks that it raises the error identifier id exactly and,
  % when given, a message containing fragment.
  try
    f ();
  catch err
    if (! strcmp (err.identifier, id))
      error ('expect_error:wrongId', 'expected error %s, got %s: %s', id, ...
             err.identifier, err.message);
    end
    if (nargin > 2 && isempty (strfind (err.message, fragment)))
      error ('expect_error:wrongMessage', 'error %s: message "%s" lacks "%s"', ...
             id, err.message, fragment);
    end
    return;
  end
  error ('expect_error:noError', 'expected error %s, but the call succeeded', id);
end
