% Distributor profits: one counterfactual evaluation per offer regime at
% given prices and fees, on a small synthetic market of 12 channels and two
% populations of 300 and 200 consumer rows. Prints each regime's four
% distributor profits and the channels' total fee revenue.
n_a = 300; n_b = 200; n_k = 12;
carriage = double (rand (n_k, 4) < 0.75);       % which firm carries which channel
fees = 0.02 + 0.03 * rand (n_k, 4);              % fee per subscriber
price_coef_a = -0.8 - 0.4 * rand (n_a, 1);
price_coef_b = -0.8 - 0.4 * rand (n_b, 1);
value_a = 0.05 + 0.1 * rand (n_a, n_k);          % value of each channel to each row
value_b = 0.05 + 0.1 * rand (n_b, n_k);
weights = [0.6; 0.4];                            % population weights
firm_constants = [0.2; 0.1; -0.1; 0];
outside = ones (max (n_a, n_b), 1);
chosen = 3; fee_on = 1; outer_scale = 1.5;

report = @(name, profit, revenue) printf ( ...
  '%-24s profits %8.3f %8.3f %8.3f %8.3f   fee revenue %7.3f\n', name, profit, sum (revenue));

% one bundle per distributor, priced at 1.0 to 1.3 (channel values channel-first)
[~, profit, ~, ~, revenue] = single_earnings (chosen, 1.0, 1.1, 1.2, 1.3, carriage, ...
    price_coef_a, value_a', price_coef_b, value_b', fees, outer_scale, 1, weights, ...
    fee_on, firm_constants, outside);
report ('single bundle', profit, revenue);

% 15 picked channels beside the carried bundle: pick price 0.8, carried 1.4
pick_lists = randi (n_k, n_a, 15, 4);
membership = zeros (n_a, n_k, 4);
for f = 1:4
  for k = 1:15
    membership(sub2ind (size (membership), (1:n_a)', pick_lists(:, k, f), f * ones (n_a, 1))) = 1;
  end
end
prices = [0.8; 1.4];
[~, profit, ~, ~, revenue] = pick_earnings (chosen, prices, prices, prices, prices, ...
    carriage, price_coef_a, value_a, price_coef_b, value_b, fees, outer_scale, ...
    firm_constants, weights, fee_on, pick_lists, membership);
report ('pick', profit, revenue);

% channels one by one at 0.1 each, base price 0.5, channel 4 as the focal one
channel_prices = [0.1 * ones(n_k, 1); 0.5];
[~, profit, shares_a, ~, purchase_a, ~, revenue] = itemized_earnings_focal (chosen, ...
    channel_prices, channel_prices, channel_prices, channel_prices, carriage, ...
    price_coef_a, value_a, price_coef_b, value_b, fees, outer_scale, 4, weights, ...
    fee_on, firm_constants, outside, 4);
report ('itemized, focal ch. 4', profit, revenue);
printf ('  itemized: a row of A buys %.1f channels from firm 1 on average\n', ...
        mean (sum (purchase_a(:, :, 1), 2)));
