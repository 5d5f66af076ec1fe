function c = sbs_itemized_viewing ()
  % itemized_viewing against its vectorised Octave reference: 10000 rows per
  % population, 49 channels.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  args = viewing_time_sbs_args (1);
  args = args(1:8);
  c.name = 'itemized_viewing';
  c.rounds = 21;
  c.call = @() itemized_viewing (args{:});
  c.reference = @() itemized_viewing_ref (args{:});
end
