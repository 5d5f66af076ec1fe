function args = menu_bench_problem ()
  % The 19 inputs of a bundle-menu profit evaluation at the benchmark sizes:
  % 10000 rows per population, 49 channels, 50 bundles, fee revenue on.
  rand ('state', 6); randn ('state', 6);
  n = 10000; n_k = 49; n_bundles = 50;
  P = @() [0.3 * rand(5, 1); 1];
  args = {3, P(), P(), P(), P(), rand(n_k, 4), -0.5 - rand(n, 1), 0.1 * rand(n, n_k), ...
          -0.5 - rand(n, 1), 0.1 * rand(n, n_k), 0.05 * rand(n_k, 4), 1.3, 0, [0.4; 0.6], 1, ...
          zeros(4, 1), rand(n, 1), rand(n_bundles, n_k), rand(n_bundles, 5)};
end
