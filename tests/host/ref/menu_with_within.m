function args = menu_with_within (args, within_a, within_b)
  % The 33 inputs of menu_earnings_presummed: the 19 of a bundle-menu call,
  % then inputs 21 to 33 from the within-firm terms of both populations
  % (fields sum, rows x 3, and prob, rows x n_bundles x 3); inputs 20 and 27
  % are not read and stay empty.
  args(20) = {[]};
  for s = 1:3
    args{20 + s} = within_a.sum(:, s);
    args{23 + s} = within_a.prob(:, :, s);
    args{27 + s} = within_b.sum(:, s);
    args{30 + s} = within_b.prob(:, :, s);
  end
  args(27) = {[]};
end
