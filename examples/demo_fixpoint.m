% The share-inversion fixed point on a market of 3 choice sets of 4 rows,
% 50 draws: shares simulated at the solution match the observed ones.
n_rows = 12; n_draws = 50;
first = repelem ((1:4:n_rows)', 4);
choice_set_range = [first, first + 3];
aggregate_range = choice_set_range;
f1a = exp (0.3 * randn (n_rows, n_draws)); f1b = ones (n_rows, n_draws);
f2a = exp (0.3 * randn (n_rows, n_draws)); f2b = ones (n_rows, n_draws);
base = ones (n_rows, n_draws);
aggregate_weight = ones (n_rows, 1) / 4;
observed_share_1 = 0.05 + 0.1 * rand (n_rows, 1);
observed_share_2 = 0.02 + 0.02 * rand (n_rows, 1);
E = meanutil_fixpoint (ones (n_rows, 2), f1a, f2a, f1b, f2b, [], base, ...
                       choice_set_range, aggregate_range, aggregate_weight, ...
                       observed_share_1, observed_share_2, []);
% Shares at the solution, recomputed here for the check.
u1 = f1a .* f1b .* E(:, 1); u2 = f2a .* f2b .* E(:, 2);
set_sum = kron (eye (3), ones (4)) * u1;
s1 = mean (u1 ./ (base + u2 + set_sum), 2);
printf ('meanutil_fixpoint: %d rows, largest |simulated - observed| share 1: %.2e\n', ...
        n_rows, max (abs (s1 - observed_share_1)));
