function c = sbs_menu_earnings_presummed ()
  % menu_earnings_presummed against its vectorised reference, fed with the
  % within-firm terms of the menu_earnings benchmark problem.
  c.name = 'menu_earnings_presummed';
  c.rounds = 10;
  args = menu_bench_problem ();
  [~, ~, ~, ~, ~, within_a, within_b] = menu_earnings_ref (args{:});
  args = menu_with_within (args, within_a, within_b);
  n = rows (args{7}); n_k = rows (args{11}); n_bundles = rows (args{18});
  c.out_sizes = [1, 1, 1, 1; 4, 1, 1, 1; n, n_bundles, 3, 1; n, n_bundles, 3, 1; n_k, 1, 1, 1];
  c.call = @() menu_bench_outputs (@menu_earnings_presummed, args);
  c.reference = @() menu_bench_outputs (@menu_earnings_presummed_ref, args);
end
