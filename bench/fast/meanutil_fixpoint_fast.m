function [E, passes] = meanutil_fixpoint_fast (E0, f1a, f2a, f1b, f2b, base, cs, ag, w, obs1, obs2)
  % The share-inversion fixed point as fast vectorised Octave code: each
  % distinct choice set's sum of u1 and each distinct aggregate's weighted
  % sum of S2 is taken once (one sparse product over the distinct ranges)
  % and handed to the rows that share it; all draws at once.
  n = rows (E0);
  nd = columns (f1a);
  [C, c_of] = range_sums_fast (cs, n);
  [A, a_of] = range_sums_fast (ag, n, w(:));
  g1 = f1a .* f1b;
  g2 = f2a .* f2b;
  obs1 = obs1(:); obs2 = obs2(:);
  E = E0;
  passes = 0;
  do
    passes++;
    [S1, A2] = fixpoint_means_fast (g1, g2, E, base, C, c_of, A, a_of, nd);
    live = E(:, 1) >= 1e-300 & E(:, 2) >= 1e-300;
    nxt = E;
    nxt(live, 1) = E(live, 1) .* (obs1(live) ./ S1(live));
    nxt(live, 2) = E(live, 2) .* (obs2(live) ./ A2(live));
    change = abs (log (nxt(:, 1)) - log (E(:, 1)));
    change = max ([-Inf; change(! isnan (change))]);
    E = nxt;
  until (! (change > 1e-4))
end
