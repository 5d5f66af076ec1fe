function c = sbs_share_derivs ()
  % 2000 rows x 200 draws in choice sets of 50 rows.
  rand ('seed', 4);
  n = 2000; d = 200; set = 50;
  first = repelem ((1:set:n)', set);
  cs = [first, first + set - 1];
  x = rand (n, d);
  s = 0.02 * rand (n, d);
  c.name = 'share_derivs';
  c.rounds = 7;
  c.call = @() share_derivs (0.8, x, s, cs, []);
  c.reference = @() share_derivs_ref (0.8, x, s, cs, []);
end
