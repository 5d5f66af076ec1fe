function c = sbs_itemized_earnings_focal ()
  % itemized_earnings_focal against fast vectorised Octave
  % code (bench/fast): 10000 rows per
  % population, 49 channels, focal channel 7, fee revenue on.
  rand ('seed', 5); randn ('seed', 5);
  n = 10000; k = 49;
  price = @() [0.6 * rand(k, 1); 2 + rand()];
  args = {2, price(), price(), price(), price(), double(rand (k, 4) < 0.8), ...
          -0.5 - rand(n, 1), randn(n, k), -0.5 - rand(n, 1), randn(n, k), ...
          0.3 * rand(k, 4), 1.3, 4, [0.45; 0.55], 1, randn(4, 1), 0.5 + rand(n, 1), 7};
  c.name = 'itemized_earnings_focal';
  c.rounds = 21;
  c.out_sizes = [1, 1, 1, 1; 4, 1, 1, 1; n, 3, 2, 1; n, 3, 2, 1; n, k, 3, 1; n, k, 3, 1; k, 1, 1, 1];
  c.call = @() profit_bench_outputs (@itemized_earnings_focal, 7, args);
  c.reference = @() profit_bench_outputs (@itemized_earnings_focal_fast, 7, args);
end
