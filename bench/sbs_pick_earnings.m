function c = sbs_pick_earnings ()
  % pick_earnings against its vectorised reference: 10000 rows per
  % population, 49 channels, fee revenue on.
  rand ('seed', 4); randn ('seed', 4);
  n = 10000; k = 49;
  args = {4, [1.2; 2.5], [1.1; 2.2], [1.4; 2.8], [0.9; 2.0], double(rand (k, 4) < 0.8), ...
          -0.5 - rand(n, 1), 0.1 * randn(n, k), -0.5 - rand(n, 1), 0.1 * randn(n, k), ...
          0.05 * rand(k, 4), 1.6, randn(4, 1), [0.3; 0.7], 1, randi(k, n, 15, 4), ...
          double(rand (n, k, 4) < 0.3)};
  c.name = 'pick_earnings';
  c.rounds = 21;
  c.out_sizes = [1, 1, 1, 1; 4, 1, 1, 1; n, 2, 3, 1; n, 2, 3, 1; k, 1, 1, 1];
  c.call = @() profit_bench_outputs (@pick_earnings, 5, args);
  c.reference = @() profit_bench_outputs (@pick_earnings_ref, 5, args);
end
