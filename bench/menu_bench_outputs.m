function v = menu_bench_outputs (f, args)
  % Every output of a bundle-menu profit module (or its reference), in one
  % column for the side-by-side comparison.
  [negc, profit, shares_a, shares_b, revenue] = f (args{:});
  v = [negc; profit; shares_a(:); shares_b(:); revenue];
end
