function c = sbs_menu_viewing ()
  % menu_viewing against fast vectorised Octave code (bench/fast): 2000 rows per population,
  % 49 channels, 50 bundles.
  rand ('state', 5);
  n_rows = 2000; n_channels = 49; n_bundles = 50;
  args = {rand(n_channels, 4), rand(n_rows, n_bundles, 3) / 150, ...
          rand(n_rows, n_bundles, 3) / 150, rand(n_rows, 50), rand(n_rows, 50), [], ...
          rand(n_bundles, n_channels), []};
  c.name = 'menu_viewing';
  c.rounds = 20;
  c.out_sizes = [n_rows, n_channels, 1, 1; n_rows, n_channels, 1, 1];
  c.call = @() both_outputs (@menu_viewing, args);
  c.reference = @() both_outputs (@menu_viewing_fast, args);
end

function v = both_outputs (f, args)
  [a, b] = f (args{:});
  v = {a, b};
end
