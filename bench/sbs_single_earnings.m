function c = sbs_single_earnings ()
  % single_earnings against its vectorised reference: 10000 rows per
  % population, 49 channels, fee revenue on.
  rand ('seed', 3); randn ('seed', 3);
  n = 10000; k = 49;
  args = {3, 1.5, 1.2, 1.8, 2.1, double(rand (k, 4) < 0.8), -0.5 - rand(n, 1), ...
          0.1 * randn(k, n), -0.5 - rand(n, 1), 0.1 * randn(k, n), 0.05 * rand(k, 4), 1.7, ...
          1, [0.4; 0.6], 1, randn(4, 1), 0.5 + rand(n, 1)};
  c.name = 'single_earnings';
  c.rounds = 41;
  c.out_sizes = [1, 1, 1, 1; 4, 1, 1, 1; n, 3, 1, 1; n, 3, 1, 1; k, 1, 1, 1];
  c.call = @() profit_bench_outputs (@single_earnings, 5, args);
  c.reference = @() profit_bench_outputs (@single_earnings_ref, 5, args);
end
