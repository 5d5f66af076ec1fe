function [negc, profit, shares_a, shares_b, revenue] = menu_earnings_presummed_ref (varargin)
  % Vectorised reference of menu_earnings_presummed: the shares from the
  % given within-firm terms (inputs 21-26 for A, 28-33 for B), then the
  % profits as in menu_earnings.
  [c, p1, p2, p3, p4, T, y_a, ~, y_b, ~, fee, outer_scale, ~, w, fee_on, xi, o, B, X] = varargin{1:19};
  n_k = rows (fee); n_bundles = rows (B);
  P = [p1(1:6)(:), p2(1:6)(:), p3(1:6)(:), p4(1:6)(:)];
  T = reshape (T(1:4 * n_k), n_k, 4);
  B = reshape (B(1:n_bundles * n_k), n_bundles, n_k);
  X = reshape (X(1:5 * n_bundles), n_bundles, 5);
  price = X * P(1:5, :);
  q = 1 / outer_scale;
  n_a = rows (y_a); n_b = rows (y_b);
  within_a = within_terms (varargin(21:26), n_a, n_bundles);
  within_b = within_terms (varargin(28:33), n_b, n_bundles);
  shares_a = menu_presummed_shares_ref (y_a(:, 1), within_a, P(6, :), xi, o(1:n_a), q, [1 3 4]);
  shares_b = menu_presummed_shares_ref (y_b(:, 1), within_b, P(6, :), xi, o(1:n_b), q, [2 3 4]);
  [negc, profit, revenue] = menu_profit_ref (c, P, T, fee, w, fee_on, B, price, shares_a, shares_b);
end

function within = within_terms (inputs, n, n_bundles)
  within.sum = zeros (n, 3);
  within.prob = zeros (n, n_bundles, 3);
  for s = 1:3
    within.sum(:, s) = inputs{s}(1:n);
    within.prob(:, :, s) = reshape (inputs{3 + s}(1:n * n_bundles), n, n_bundles);
  end
end
