function c = sbs_menu_earnings_presummed ()
  % menu_earnings_presummed against its vectorised reference, fed with the
  % within-firm terms of the menu_earnings benchmark problem.
  c.name = 'menu_earnings_presummed';
  c.rounds = 10;
  args = menu_problem ();
  [~, ~, ~, ~, ~, within_a, within_b] = menu_earnings_ref (args{:});
  args(20:33) = {[]};
  for s = 1:3
    args{20 + s} = within_a.sum(:, s);
    args{23 + s} = within_a.prob(:, :, s);
    args{27 + s} = within_b.sum(:, s);
    args{30 + s} = within_b.prob(:, :, s);
  end
  c.call = @() all_outputs (@menu_earnings_presummed, args);
  c.reference = @() all_outputs (@menu_earnings_presummed_ref, args);
end

function v = all_outputs (f, args)
  [negc, profit, shares_a, shares_b, revenue] = f (args{:});
  v = [negc; profit; shares_a(:); shares_b(:); revenue];
end

function args = menu_problem ()
  % The 19 inputs of a menu profit evaluation at the benchmark sizes:
  % 10000 rows per population, 49 channels, 50 bundles, fee revenue on.
  rand ('state', 6); randn ('state', 6);
  n = 10000; n_k = 49; n_bundles = 50;
  P = @() [0.3 * rand(5, 1); 1];
  args = {3, P(), P(), P(), P(), rand(n_k, 4), -0.5 - rand(n, 1), 0.1 * rand(n, n_k), ...
          -0.5 - rand(n, 1), 0.1 * rand(n, n_k), 0.05 * rand(n_k, 4), 1.3, 0, [0.4; 0.6], 1, ...
          zeros(4, 1), rand(n, 1), rand(n_bundles, n_k), rand(n_bundles, 5)};
end
