function [negc, profit, shares_a, shares_b, revenue, within_a, within_b] = menu_earnings_ref (c, p1, p2, p3, p4, T, y_a, v_a, y_b, v_b, fee, outer_scale, unused_13, w, fee_on, xi, o, B, X)
  % Vectorised reference of menu_earnings, from the model's formulas: a logit
  % over bundles within each firm, a logit over firms and the outside option.
  % Outputs 6 and 7 hold each population's within-firm terms (fields sum,
  % rows x 3, and prob, rows x n_bundles x 3).
  n_k = rows (fee); n_bundles = rows (B);
  P = [p1(1:6)(:), p2(1:6)(:), p3(1:6)(:), p4(1:6)(:)];
  T = reshape (T(1:4 * n_k), n_k, 4);
  B = reshape (B(1:n_bundles * n_k), n_bundles, n_k);
  X = reshape (X(1:5 * n_bundles), n_bundles, 5);
  price = X * P(1:5, :);                              % P(j,f)
  q = 1 / outer_scale;
  n_a = rows (y_a); n_b = rows (y_b);
  [shares_a, within_a] = population (y_a(:, 1), v_a, T, B, price, P(6, :), xi, o(1:n_a), q, [1 3 4]);
  [shares_b, within_b] = population (y_b(:, 1), v_b, T, B, price, P(6, :), xi, o(1:n_b), q, [2 3 4]);
  [negc, profit, revenue] = menu_profit_ref (c, P, T, fee, w, fee_on, B, price, shares_a, shares_b);
end

function [shares, within] = population (y, v, T, B, price, base, xi, o, q, set)
  n = rows (y); n_bundles = rows (B); n_k = columns (B);
  v = reshape (v(1:n * n_k), n, n_k);
  within.sum = zeros (n, 3);
  within.prob = zeros (n, n_bundles, 3);
  for s = 1:3
    f = set(s);
    e = exp (price(:, f)' .* y + v * (B .* T(:, f)')');   % e(i,j,s)
    within.sum(:, s) = sum (e, 2);
    within.prob(:, :, s) = e ./ within.sum(:, s);
  end
  shares = menu_presummed_shares_ref (y, within, base, xi, o, q, set);
end
