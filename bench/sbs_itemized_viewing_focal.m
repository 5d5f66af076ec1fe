function c = sbs_itemized_viewing_focal ()
  % itemized_viewing_focal against its vectorised Octave reference: 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  args = [viewing_time_sbs_args(2), {17}];
  c.name = 'itemized_viewing_focal';
  c.rounds = 21;
  c.call = @() itemized_viewing_focal (args{:});
  c.reference = @() itemized_viewing_focal_ref (args{:});
end
