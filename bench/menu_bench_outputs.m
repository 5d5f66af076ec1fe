function v = menu_bench_outputs (f, args)
  % Every output of a bundle-menu profit module (or its reference), in a cell
  % for the side-by-side comparison (no copies).
  [negc, profit, shares_a, shares_b, revenue] = f (args{:});
  v = {negc, profit, shares_a, shares_b, revenue};
end
