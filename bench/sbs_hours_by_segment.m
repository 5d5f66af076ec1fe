function c = sbs_hours_by_segment ()
  % 20000 rows x 8 cell columns x 49 items, cells in about 3 of 10 segments.
  rand ('seed', 6);
  n = 20000; G = 8; items = 49;
  ind = double (rand (n, 10 * G) < 0.3);
  tf = 0.05 * rand (n, G * items);
  cw = rand (n, G);
  c.name = 'hours_by_segment';
  c.rounds = 7;
  c.call = @() hours_by_segment (ind, tf, cw);
  c.reference = @() hours_by_segment_ref (ind, tf, cw);
end
