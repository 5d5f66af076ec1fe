% The viewing model on a small synthetic panel: 6 channels (the last is the
% reference channel), 20 households, 30 markets. Viewing utilities and time
% shares, their intermediate arrays, and the response of the exponents to
% one attribute coefficient compared with a central difference.
n = 6; H = 20; nm = 30;
attributes = rand (210, 110, H, 7);
attributes(:, :, :, [1 3]) = double (attributes(:, :, :, [1 3]) > 0.5);   % 0/1 codes
in = {0.2 * rand(n, 7), zeros(1, H), 0.5 + rand(n, 1), rand(n, 8), ...
      eye(n) + 0.1 * randn(n), attributes, rand(n, H, nm), randn(n, H, nm), ...
      [], [], 0.5 + rand(nm, n), 0.5 + rand(11, n - 1), [], ...
      randi(210, nm, 1), randi(110, nm, 1), randi([1997 2007], nm, 1), 0.05};
[E1, E2, s1, s2] = viewing_utility (in{:});
printf ('viewing_utility: %d markets x %d households, mean utility %.4f / %.4f, time shares add up to %.6f at most\n', ...
        nm, H, mean (E1(:)), mean (E2(:)), max (sum (s1, 1)(:)));

parts = cell (1, 14);
[parts{:}] = viewing_utility_parts (in{:});
printf ('viewing_utility_parts: %d of %d channels count for the households, largest |E1 - part 7| %.1e\n', ...
        sum (parts{1}(:)), numel (parts{1}), max (abs (E1(:) - parts{7}(:))));

% d(viewing exponent 1) / d channel_attribute_coef(2, 5), against a central difference.
r = 2; k = 5; h = 1e-6;
dx1 = viewing_utility_deriv (in{:}, 2, r, k, parts{:});
exponent_1 = @(args) log (viewing_utility (args{:})) / args{17};
plus = in; plus{1}(r, k) += h;
minus = in; minus{1}(r, k) -= h;
fd = (exponent_1 (plus) - exponent_1 (minus)) / (2 * h);
printf ('viewing_utility_deriv: largest |analytic - central difference| %.1e (largest response %.3f)\n', ...
        max (abs (dx1(:) - fd(:))), max (abs (dx1(:))));
