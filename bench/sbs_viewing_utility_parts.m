function c = sbs_viewing_utility_parts ()
  % viewing_utility_parts at 49 channels, 50 households, 600 markets, all 14
  % outputs requested, against the vectorised reference; compares
  % taste_mixing_derivative.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  in = viewing_problem_ref (49, 50, 600, 102);
  c.name = 'viewing_utility_parts';
  c.rounds = 5;
  [n, H, nm] = deal (49, 50, 600);
  c.out_sizes = [repmat([n, H, nm, 1], 4, 1); repmat([nm, H, 1, 1], 4, 1); ...
                 repmat([n, H, nm, 1], 4, 1); n, n, H, nm; n, H, nm, 1];
  c.call = @() module_outputs ('viewing_utility_parts', 14, in){13};
  c.reference = @() viewing_utility_parts_ref (in{:}){13};
end
