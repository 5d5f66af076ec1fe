function [S1, A2] = fixpoint_means_fast (g1, g2, E, base, C, c_of, A, a_of, nd)
  % One pass's draw means of both fixed points, vectorised: u = g E, the
  % choice-set sums of u1 (one per distinct range, C, handed to its rows by
  % c_of), the shares' means over the nd draws, and the aggregate of the
  % column-2 means (A, handed to its rows by a_of).
  u1 = g1 .* E(:, 1);
  u2 = g2 .* E(:, 2);
  Cu = C * u1;
  D = base + u2 + Cu(c_of, :);
  S1 = sum (u1 ./ D, 2) / nd;
  S2 = sum (u2 ./ D, 2) / nd;
  A2 = A * S2;
  A2 = A2(a_of);
end
