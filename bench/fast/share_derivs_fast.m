function [P, Q] = share_derivs_fast (c, x, s, choice_set_range, ~)
  % The share-derivative magnitudes as fast vectorised Octave code: one
  % product of draw blocks per distinct choice set, P(I, J) = s(I,:) s(J,:)' / nd
  % and Q(I, J) = (c x(I,:) .* s(I,:)) s(J,:)' / nd for the rows I that share
  % the range J, then s (1 - s) on the diagonal of every row its range holds.
  [n, nd] = size (s);
  r = fix (choice_set_range(:, 1:2));
  P = zeros (n);
  Q = zeros (n);
  if (nd > 0)
    a = (c(1) * x) .* s;
  else
    a = zeros (n, 0);
  end
  live = find (r(:, 2) >= r(:, 1));
  [u, ~, of] = unique (r(live, :), 'rows');
  for g = 1:rows (u)
    I = live(of == g);
    J = u(g, 1):u(g, 2);
    P(I, J) = (s(I, :) * s(J, :)') / nd;
    Q(I, J) = (a(I, :) * s(J, :)') / nd;
  end
  d = live(live >= r(live, 1) & live <= r(live, 2));
  P(d + n * (d - 1)) = sum (s(d, :) .* (1 - s(d, :)), 2) / nd;
  Q(d + n * (d - 1)) = sum (a(d, :) .* (1 - s(d, :)), 2) / nd;
end
