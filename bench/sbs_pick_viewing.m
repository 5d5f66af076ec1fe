function c = sbs_pick_viewing ()
  % pick_viewing against fast vectorised Octave code (bench/fast): 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  args = viewing_time_sbs_args (2);
  c.name = 'pick_viewing';
  c.rounds = 21;
  c.out_sizes = [49, 1, 1, 1];
  c.call = @() pick_viewing (args{:});
  c.reference = @() pick_viewing_fast (args{:});
end
