% Viewing time of each channel after the profit evaluations: the itemized
% regime with a focal channel and the pick regime, on 200 rows per
% population and 10 channels, wired from the profit modules' outputs.
n_a = 200; n_b = 150; n_ch = 10; focal = 4;
carriage = double (rand (n_ch, 4) < 0.8);
viewing_weights_a = rand (n_a, n_ch + 1);  % last column: the outside weight
viewing_weights_b = rand (n_b, n_ch + 1);
population_weights = [0.5; 0.5];

% Itemized with a focal channel: shares and purchase entries pass unchanged.
prices = @() [0.6 * rand(n_ch, 1); 2 + rand()];
[~, ~, shares_a, shares_b, purchase_a, purchase_b] = itemized_earnings_focal ( ...
    1, prices (), prices (), prices (), prices (), carriage, -0.5 - rand (n_a, 1), ...
    randn (n_a, n_ch), -0.5 - rand (n_b, 1), randn (n_b, n_ch), 0.3 * rand (n_ch, 4), ...
    1.3, 4, population_weights, 0, randn (4, 1), 0.5 + rand (n_a, 1), focal);
itemized = itemized_viewing_focal (viewing_weights_b, viewing_weights_a, purchase_b, ...
                                   purchase_a, shares_b, shares_a, [], ...
                                   population_weights, carriage, focal);

% Pick: pick_earnings stores its shares (row, product, slot); pick_viewing
% reads (row, slot, product), so the caller swaps the last two dimensions.
% The purchase factors are the pick-membership columns of each population's
% firms: (1, 3, 4) for A, (2, 3, 4) for B, whose rows are the first n_b rows.
pick_lists = randi (n_ch, n_a, 15, 4);
pick_membership = zeros (n_a, n_ch, 4);
for f = 1:4
  for k = 1:15
    pick_membership(sub2ind (size (pick_membership), (1:n_a)', pick_lists(:, k, f), ...
                             f * ones (n_a, 1))) = 1;
  end
end
[~, ~, pick_shares_a, pick_shares_b] = pick_earnings ( ...
    1, [1.2; 2.5], [1.1; 2.2], [1.4; 2.8], [0.9; 2.0], carriage, -0.5 - rand (n_a, 1), ...
    0.1 * randn (n_a, n_ch), -0.5 - rand (n_b, 1), 0.1 * randn (n_b, n_ch), ...
    0.05 * rand (n_ch, 4), 1.6, randn (4, 1), population_weights, 0, pick_lists, ...
    pick_membership);
pick = pick_viewing (viewing_weights_b, viewing_weights_a, ...
                     pick_membership(1:n_b, :, [2 3 4]), pick_membership(:, :, [1 3 4]), ...
                     permute (pick_shares_b, [1 3 2]), permute (pick_shares_a, [1 3 2]), [], ...
                     population_weights, carriage);

printf ('viewing time by channel (focal channel %d):\n', focal);
printf ('  channel  itemized      pick\n');
printf ('  %7d  %8.4f  %8.4f\n', [(1:n_ch); itemized'; pick']);
