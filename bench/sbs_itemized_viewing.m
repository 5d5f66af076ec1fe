function c = sbs_itemized_viewing ()
  % itemized_viewing against fast vectorised Octave code (bench/fast): 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  args = viewing_time_sbs_args (1);
  args = args(1:8);
  c.name = 'itemized_viewing';
  c.rounds = 21;
  c.out_sizes = [49, 1, 1, 1];
  c.call = @() itemized_viewing (args{:});
  c.reference = @() itemized_viewing_fast (args{:});
end
