function c = sbs_share_derivs ()
  % share_derivs against fast vectorised Octave code (bench/fast): 2000 rows
  % x 200 draws in choice sets of 50 rows, both outputs requested.
  rand ('seed', 4);
  n = 2000; d = 200; set = 50;
  first = repelem ((1:set:n)', set);
  cs = [first, first + set - 1];
  x = rand (n, d);
  s = 0.02 * rand (n, d);
  c.name = 'share_derivs';
  c.rounds = 7;
  c.out_sizes = [n, n, 1, 1; n, n, 1, 1];
  c.call = @() module_outputs (@share_derivs, 2, {0.8, x, s, cs, []});
  c.reference = @() module_outputs (@share_derivs_fast, 2, {0.8, x, s, cs, []});
end
