function c = sbs_hours_by_segment ()
  % 20000 rows x 8 cell columns x 49 items, cells in about 3 of 10 segments.
  rand ('seed', 6);
  n = 20000; G = 8; items = 49;
  ind = double (rand (n, 10 * G) < 0.3);
  tf = 0.05 * rand (n, G * items);
  cw = rand (n, G);
  c.name = 'hours_by_segment';
  c.rounds = 7;
  % All three outputs requested: the segment means and both long tables.
  c.out_sizes = [10, items, 1, 1; n * G, items, 1, 1; n * G, items, 1, 1];
  c.call = @() module_outputs (@hours_by_segment, 3, {ind, tf, cw});
  c.reference = @() module_outputs (@hours_by_segment_ref, 3, {ind, tf, cw});
end
