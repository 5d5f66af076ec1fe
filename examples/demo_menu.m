% The bundle menu: four distributors offer the same 4 bundles of 6 channels,
% priced by their attributes. menu_earnings gives profits and shares; the
% same evaluation from the within-firm terms through menu_earnings_presummed;
% and menu_viewing turns the shares into each row's expected viewing.
n_a = 30; n_b = 20; n_channels = 6; n_bundles = 4;
carriage = double (rand (n_channels, 4) < 0.8);
bundle_channels = [1 1 0 0 0 0; 1 1 1 1 0 0; 0 0 1 1 1 1; 1 1 1 1 1 1];
bundle_attributes = [sum(bundle_channels, 2), eye(n_bundles)];     % size and a bundle effect
prices = @(level) [0.2; 0.3; 0.4; 0.5; 0.6; level];                 % 5 attribute prices, base price
args = {3, prices(1.0), prices(1.2), prices(0.9), prices(1.1), carriage, ...
        -0.6 - 0.4 * rand(n_a, 1), 0.3 * randn(n_a, n_channels), ...
        -0.6 - 0.4 * rand(n_b, 1), 0.3 * randn(n_b, n_channels), ...
        0.05 * rand(n_channels, 4), 1.0, 0, [0.5; 0.5], 1, zeros(4, 1), ...
        ones(max (n_a, n_b), 1), bundle_channels, bundle_attributes};
[negc, profit, shares_a, shares_b, revenue] = menu_earnings (args{:});
printf ('menu_earnings: profits of firms 1-4: %s; firm 3 reversed: %.4f\n', ...
        mat2str (profit', 4), negc);
printf ('  row 1 of A: %.4f subscribes, %.4f stays out; fee revenue of channel 1: %.4f\n', ...
        sum (shares_a(1, :)), 1 - sum (shares_a(1, :)), revenue(1));

% The within-firm sums W and probabilities Q that menu_earnings forms, by slot.
within = cell (1, 14);
for pop = 1:2
  y = args{5 + 2 * pop}; v = args{6 + 2 * pop};
  firms = [pop, 3, 4];   % firm set of population A (1, 3, 4) or B (2, 3, 4)
  for s = 1:3
    f = firms(s);
    p = args{1 + f};
    e = exp ((bundle_attributes * p(1:5))' .* y + v * (bundle_channels .* carriage(:, f)')');
    within{7 * (pop - 1) + 1 + s} = sum (e, 2);
    within{7 * (pop - 1) + 4 + s} = e ./ sum (e, 2);
  end
end
[negc2, profit2] = menu_earnings_presummed (args{:}, within{:});
printf ('menu_earnings_presummed: largest profit difference from menu_earnings: %.2e\n', ...
        max (abs (profit2 - profit)));

% Expected viewing of each channel by each row, from the shares of both
% populations (outside weight in column 50 of the viewing weights).
viewing_weights_a = [rand(n_a, n_channels), zeros(n_a, 49 - n_channels), ones(n_a, 1)];
viewing_weights_b = [rand(n_b, n_channels), zeros(n_b, 49 - n_channels), ones(n_b, 1)];
[view_a, view_b] = menu_viewing (carriage, shares_a, shares_b, viewing_weights_a, ...
                                 viewing_weights_b, [], bundle_channels, []);
printf ('menu_viewing: mean expected viewing per channel, population B: %s\n', ...
        mat2str (mean (view_b, 1), 3));
