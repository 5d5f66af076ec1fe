function c = sbs_menu_earnings ()
  % menu_earnings against its vectorised reference: 10000 rows per
  % population, 49 channels, 50 bundles, fee revenue on.
  c.name = 'menu_earnings';
  c.rounds = 10;
  args = menu_bench_problem ();
  c.call = @() menu_bench_outputs (@menu_earnings, args);
  c.reference = @() menu_bench_outputs (@menu_earnings_ref, args);
end
