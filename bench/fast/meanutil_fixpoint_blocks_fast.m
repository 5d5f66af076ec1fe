function E = meanutil_fixpoint_blocks_fast (E0, f1a, f2a, f1b, f2b, ~, base, choice_set_range, aggregate_range, aggregate_weight, obs1, obs2, ~)
  % The blocked fixed point as fast vectorised Octave code: every pass
  % updates the rows of the blocks that have not yet met their own test, all
  % at once; each distinct choice set's and aggregate's sum is taken once and
  % handed to the rows that share it.
  n = rows (E0);
  nd = columns (f1a);
  ar = fix (aggregate_range);
  w = aggregate_weight(:);
  obs1 = obs1(:); obs2 = obs2(:);
  E = E0;
  starts = find (ar(:, 1) == (1:n)');
  ends = ar(starts, 2);
  nb = numel (starts);
  % block_of(i): the block whose range holds row i (0: none); an empty
  % block covers no row.
  len = max (ends - starts + 1, 0);
  block_of = zeros (n, 1);
  rows_in = repelem (starts, len) + (0:sum (len) - 1)' - repelem (cumsum ([0; len(1:end-1)]), len);
  block_of(rows_in) = repelem ((1:nb)', len);
  covered = block_of > 0;
  cb = block_of(covered);
  [C, c_of] = range_sums_fast (choice_set_range, n);
  [A, a_of] = range_sums_fast (ar, n, w);
  F1 = f1a .* f1b;
  F2 = f2a .* f2b;
  active = true (nb, 1);
  while (any (active))
    upd = covered;
    upd(covered) = active(cb);
    [S1, A2] = fixpoint_means_fast (F1, F2, E, base, C, c_of, A, a_of, nd);
    N1 = E(:, 1) .* (obs1 ./ S1);
    N2 = E(:, 2) .* (obs2 ./ A2);
    change = abs (log (N1) - log (E(:, 1)));
    change(isnan (change)) = -Inf;
    block_max = accumarray (cb, change(covered), [nb, 1], @max, -Inf);
    E(upd, :) = [N1(upd), N2(upd)];
    active = active & block_max > 1e-4;
  end
end
