function c = sbs_itemized_viewing_focal ()
  % itemized_viewing_focal against fast vectorised Octave code (bench/fast): 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  args = [viewing_time_sbs_args(2), {17}];
  c.name = 'itemized_viewing_focal';
  c.rounds = 21;
  c.out_sizes = [49, 1, 1, 1];
  c.call = @() itemized_viewing_focal (args{:});
  c.reference = @() itemized_viewing_focal_fast (args{:});
end
