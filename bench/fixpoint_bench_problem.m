function args = fixpoint_bench_problem ()
  % The share-inversion problem of both fixed-point benchmarks: 5000 rows x
  % 200 draws in choice sets (and blocks) of 50 rows; the targets are the
  % shares at a known solution and the start lies near it. Returns the 13
  % inputs of meanutil_fixpoint in call order.
  randn ('seed', 3); rand ('seed', 3);
  n = 5000; d = 200; set = 50;
  first = repelem ((1:set:n)', set);
  cs = [first, first + set - 1];
  f1a = exp (0.4 * randn (n, d)); f1b = 0.5 + rand (n, d);
  f2a = exp (0.4 * randn (n, d)); f2b = 0.5 + rand (n, d);
  base = ones (n, d);
  w = 0.5 + rand (n, 1);
  E_true = [0.02 + 0.1 * rand(n, 1), 0.05 + 0.1 * rand(n, 1)];
  u1 = f1a .* f1b .* E_true(:, 1); u2 = f2a .* f2b .* E_true(:, 2);
  S = kron (speye (n / set), ones (set));
  D = base + u2 + S * u1;
  obs1 = mean (u1 ./ D, 2);
  obs2 = S * (w .* mean (u2 ./ D, 2));
  E0 = E_true .* exp (0.05 * randn (n, 2));
  args = {E0, f1a, f2a, f1b, f2b, [], base, cs, cs, w, obs1, obs2, []};
end
