function E = meanutil_fixpoint_blocks_ref (E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range, aggregate_range, aggregate_weight, obs1, obs2, ~)
  % Vectorised reference of the blocked fixed point: every pass updates the
  % rows of the blocks that have not yet met their own test, all at once.
  n = rows (E0);
  nd = columns (f1a);
  cs = fix (choice_set_range);
  ar = fix (aggregate_range);
  w = aggregate_weight(:);
  E = E0;
  starts = find (ar(:, 1) == (1:n)');
  nb = numel (starts);
  block_of = zeros (n, 1);
  for b = 1:nb
    block_of(starts(b):ar(starts(b), 2)) = b;  % an empty block covers no row
  end
  covered = block_of > 0;
  C = range_matrix_ref (cs, n);
  A = range_matrix_ref (ar, n, w);
  F1 = f1a .* f1b;
  F2 = f2a .* f2b;
  active = true (nb, 1);
  while (any (active))
    upd = covered;
    upd(covered) = active(block_of(covered));
    u1 = F1 .* E(:, 1);
    u2 = F2 .* E(:, 2);
    D = base + u2 + (C * u1);
    S1 = sum (u1 ./ D, 2) / nd;
    S2 = sum (u2 ./ D, 2) / nd;
    A2 = A * S2;
    N1 = E(:, 1) .* (obs1(:) ./ S1);
    N2 = E(:, 2) .* (obs2(:) ./ A2);
    change = abs (log (N1) - log (E(:, 1)));
    change(isnan (change)) = -Inf;
    block_max = accumarray (block_of(covered), change(covered), [nb, 1], @max, -Inf);
    E(upd, :) = [N1(upd), N2(upd)];
    active = active & block_max > 1e-4;
  end
end
