function c = sbs_viewing_utility_deriv ()
  % viewing_utility_deriv at 49 channels, 50 households, 600 markets, kind 1
  % (draw_mixing_matrix(4, 8) with (8, 4)), all five outputs requested,
  % against the vectorised reference; compares time_share_derivative_1.
  addpath (fullfile (fileparts (mfilename ('fullpath')), '..', 'tests', 'host', 'ref'));
  in = viewing_problem_ref (49, 50, 600, 103);
  parts = cell (1, 14);
  [parts{:}] = viewing_utility_parts (in{:});
  args = [in, {1, 4, 8}, parts];
  c.name = 'viewing_utility_deriv';
  c.rounds = 10;
  [n, H, nm] = deal (49, 50, 600);
  c.out_sizes = [nm, H, 1, 1; nm, H, 1, 1; n, H, nm, 1; n, H, nm, 1; nm, H, 1, 1];
  c.call = @() module_outputs ('viewing_utility_deriv', 5, args){3};
  c.reference = @() viewing_utility_deriv_ref (args{:}){3};
end
