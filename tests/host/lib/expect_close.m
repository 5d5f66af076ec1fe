function expect_close (got, want, rtol, label)
  % Element-wise agreement to a relative tolerance (absolute near zero);
  % NaN must meet NaN and infinities must match exactly.
  if (! isequal (size (got), size (want)))
    error ('expect_close:size', '%s: size %s, expected %s', label, ...
           mat2str (size (got)), mat2str (size (want)));
  end
  g = got(:);
  w = want(:);
  nan_g = isnan (g);
  nan_w = isnan (w);
  if (any (nan_g != nan_w))
    k = find (nan_g != nan_w, 1);
    error ('expect_close:nan', '%s: element %d is %g, expected %g', label, k, g(k), w(k));
  end
  inf_w = isinf (w);
  if (any (g(inf_w) != w(inf_w)))
    k = find (inf_w & (g != w), 1);
    error ('expect_close:inf', '%s: element %d is %g, expected %g', label, k, g(k), w(k));
  end
  ok = ! nan_w & ! inf_w;
  err = abs (g(ok) - w(ok)) ./ max (1, abs (w(ok)));
  if (any (err > rtol))
    idx = find (ok);
    [worst, j] = max (err);
    error ('expect_close:value', '%s: element %d is %.17g, expected %.17g (rel. error %g > %g)', ...
           label, idx(j), g(idx(j)), w(idx(j)), worst, rtol);
  end
end
