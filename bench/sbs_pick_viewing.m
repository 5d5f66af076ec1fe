function c = sbs_pick_viewing ()
  % pick_viewing against its vectorised Octave reference: 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  n = 10000; n_ch = 49;
  rand ('seed', 5);
  vw_b = rand (n, n_ch + 1); vw_a = rand (n, n_ch + 1);
  pur_b = double (rand (n, n_ch, 3) < 0.6); pur_a = double (rand (n, n_ch, 3) < 0.6);
  sh_b = rand (n, 3, 2) / 6; sh_a = rand (n, 3, 2) / 6;
  carriage = double (rand (n_ch, 4) < 0.8);
  args = {vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, [], [0.6 0.4], carriage};
  c.name = 'pick_viewing';
  c.rounds = 21;
  c.call = @() pick_viewing (args{:});
  c.reference = @() pick_viewing_ref (args{:});
end
