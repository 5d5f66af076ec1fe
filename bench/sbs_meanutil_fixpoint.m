function c = sbs_meanutil_fixpoint ()
  % 5000 rows x 200 draws in choice sets of 50 rows; the targets are the
  % shares at a known solution and the start lies near it.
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
  D = base + u2 + kron (speye (n / set), ones (set)) * u1;
  obs1 = mean (u1 ./ D, 2);
  S2 = mean (u2 ./ D, 2);
  obs2 = kron (speye (n / set), ones (set)) * (w .* S2);
  E0 = E_true .* exp (0.05 * randn (n, 2));
  c.name = 'meanutil_fixpoint';
  c.rounds = 5;
  c.call = @() meanutil_fixpoint (E0, f1a, f2a, f1b, f2b, [], base, cs, cs, w, obs1, obs2, []);
  c.reference = @() meanutil_fixpoint_ref (E0, f1a, f2a, f1b, f2b, base, cs, cs, w, obs1, obs2);
end
