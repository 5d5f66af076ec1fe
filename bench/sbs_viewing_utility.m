function c = sbs_viewing_utility ()
  % viewing_utility at 49 channels, 50 households, 6000 markets, all five
  % outputs requested, against the vectorised reference; compares time_share_1.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  in = viewing_problem_ref (49, 50, 6000, 101);
  c.name = 'viewing_utility';
  c.rounds = 5;
  c.call = @() module_outputs ('viewing_utility', 5, in){3};
  c.reference = @() viewing_utility_ref (in{:}){3};
end
