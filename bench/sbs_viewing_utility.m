function c = sbs_viewing_utility ()
  % viewing_utility at 49 channels, 50 households, 6000 markets, all five
  % outputs requested, against fast vectorised Octave code
  % (bench/fast: the vectorised model on blocks of markets); compares time_share_1.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  in = viewing_problem_ref (49, 50, 6000, 101);
  c.name = 'viewing_utility';
  c.rounds = 5;
  [n, H, nm] = deal (49, 50, 6000);
  c.out_sizes = [nm, H, 1, 1; nm, H, 1, 1; n, H, nm, 1; n, H, nm, 1; nm, H, 1, 1];
  c.call = @() module_outputs ('viewing_utility', 5, in){3};
  c.reference = @() viewing_utility_fast (in{:}){3};
end
