function c = sbs_itemized_viewing_focal ()
  % itemized_viewing_focal against its vectorised Octave reference: 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  n = 10000; n_ch = 49;
  rand ('seed', 5);
  vw_b = rand (n, n_ch + 1); vw_a = rand (n, n_ch + 1);
  pur_b = double (rand (n, n_ch, 3) < 0.6); pur_a = double (rand (n, n_ch, 3) < 0.6);
  sh_b = rand (n, 3, 2) / 6; sh_a = rand (n, 3, 2) / 6;
  carriage = double (rand (n_ch, 4) < 0.8);
  args = {vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, [], [0.6 0.4], carriage, 17};
  c.name = 'itemized_viewing_focal';
  c.rounds = 21;
  c.call = @() itemized_viewing_focal (args{:});
  c.reference = @() itemized_viewing_focal_ref (args{:});
end
