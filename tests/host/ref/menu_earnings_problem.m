function args = menu_earnings_problem (n_a, n_b, n_k, n_bundles)
  % The 19 inputs of a random valid bundle-menu profit call, drawn from the
  % current rand and randn streams: populations of different sizes, carriage
  % with zeros and partial weights, bundles that leave channels out.
  T = double (rand (n_k, 4) < 0.8); T(1:min (2, n_k), 2:3) = 0.5;
  B = double (rand (n_bundles, n_k) < 0.6) .* (0.5 + rand (n_bundles, n_k));
  P = @() [0.3 * rand(5, 1); 0.5 + rand];
  args = {3, P(), P(), P(), P(), T, -0.5 - rand(n_a, 1), 0.2 * randn(n_a, n_k), ...
          -0.5 - rand(n_b, 1), 0.2 * randn(n_b, n_k), 0.05 * rand(n_k, 4), 1.4, 0, ...
          [0.45; 0.55], 1, randn(4, 1), 0.5 + rand(max (n_a, n_b), 1), B, rand(n_bundles, 5)};
end
