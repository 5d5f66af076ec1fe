function [E, passes] = meanutil_fixpoint_ref (E0, f1a, f2a, f1b, f2b, base, cs, ag, w, obs1, obs2)
  % Vectorised reference of the share-inversion fixed point: range sums as
  % sparse products, all draws at once.
  n = rows (E0);
  C = range_matrix_ref (fix (cs), n);        % C(i,k) = 1 for k in choice set of i
  A = range_matrix_ref (fix (ag), n, w(:));  % A(i,k) = w(k) for k in aggregate of i
  g1 = f1a .* f1b;
  g2 = f2a .* f2b;
  E = E0;
  passes = 0;
  do
    passes++;
    u1 = g1 .* E(:, 1);
    u2 = g2 .* E(:, 2);
    D = base + u2 + C * u1;
    S1 = sum (u1 ./ D, 2) / columns (f1a);
    S2 = sum (u2 ./ D, 2) / columns (f1a);
    A2 = A * S2;
    live = E(:, 1) >= 1e-300 & E(:, 2) >= 1e-300;
    nxt = E;
    nxt(live, 1) = E(live, 1) .* (obs1(live) ./ S1(live));
    nxt(live, 2) = E(live, 2) .* (obs2(live) ./ A2(live));
    change = abs (log (nxt(:, 1)) - log (E(:, 1)));
    change = max ([-Inf; change(! isnan (change))]);
    E = nxt;
  until (! (change > 1e-4))
end
