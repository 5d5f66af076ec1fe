function [P, Q] = share_derivs_ref (c, x, s, choice_set_range, ~)
  % Vectorised reference of the share-derivative magnitudes: full draw
  % means of s(i) s(j) and (c x(i)) s(i) s(j), kept inside the ranges, with
  % s (1 - s) on the diagonal.
  [n, nd] = size (s);
  r = fix (choice_set_range);
  len = max (r(:, 2) - r(:, 1) + 1, 0);
  i = repelem ((1:n)', len);
  j = r(i, 1) + (0:sum (len) - 1)' - repelem (cumsum ([0; len(1:end-1)]), len);
  M = logical (sparse (i, j, 1, n, n));
  if (nd > 0)
    a = (c(1) * x) .* s;
  else
    a = zeros (n, 0);
  end
  GP = (s * s') / nd;
  GQ = (a * s') / nd;
  dP = sum (s .* (1 - s), 2) / nd;
  dQ = sum (a .* (1 - s), 2) / nd;
  on_diag = full (diag (M));
  GP(1:n+1:end) = ifelse_diag (dP, diag (GP), on_diag);
  GQ(1:n+1:end) = ifelse_diag (dQ, diag (GQ), on_diag);
  P = zeros (n);
  Q = zeros (n);
  P(M) = GP(M);
  Q(M) = GQ(M);
end

function d = ifelse_diag (a, b, pick)
  d = b;
  d(pick) = a(pick);
end
