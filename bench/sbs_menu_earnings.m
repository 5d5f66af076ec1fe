function c = sbs_menu_earnings ()
  % menu_earnings against its vectorised reference: 10000 rows per
  % population, 49 channels, 50 bundles, fee revenue on.
  c.name = 'menu_earnings';
  c.rounds = 10;
  args = menu_bench_problem ();
  n = rows (args{7}); n_k = rows (args{11}); n_bundles = rows (args{18});
  c.out_sizes = [1, 1, 1, 1; 4, 1, 1, 1; n, n_bundles, 3, 1; n, n_bundles, 3, 1; n_k, 1, 1, 1];
  c.call = @() menu_bench_outputs (@menu_earnings, args);
  c.reference = @() menu_bench_outputs (@menu_earnings_ref, args);
end
