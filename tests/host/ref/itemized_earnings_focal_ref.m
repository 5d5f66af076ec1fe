function [negc, profit, shares_a, shares_b, purchase_a, purchase_b, revenue] = itemized_earnings_focal_ref (chosen_firm, p1, p2, p3, p4, T, a_A, v_A, a_B, v_B, fee, outer_scale, regime_code, w, fee_on, xi, o, focal_channel)
  % Vectorised reference of itemized_earnings_focal, written from the model's
  % formulas (channels bought one by one, two products per firm, nested logit).
  n_a = rows (a_A); n_b = rows (a_B); n_k = rows (fee);
  negc = 0; profit = zeros (4, 1); revenue = zeros (n_k, 1);
  shares_a = zeros (n_a, 3, 2); shares_b = zeros (n_b, 3, 2);
  purchase_a = zeros (n_a, n_k, 3); purchase_b = zeros (n_b, n_k, 3);
  if (! (regime_code(1) == 4))
    return;
  end
  prices = [p1(:), p2(:), p3(:), p4(:)];
  m.price = prices(1:n_k, :); m.base = prices(n_k + 1, :);
  m.T = T; m.fee = fee; m.xi = xi; m.c = fix (focal_channel(1));
  m.q = 1 / outer_scale; m.fee_on = (fee_on(1) == 1);
  [shares_a, purchase_a, rp_a, fp_a] = population (m, a_A(:, 1), v_A, [1 3 4], o(1:n_a));
  [shares_b, purchase_b, rp_b, fp_b] = population (m, a_B(:, 1), v_B, [2 3 4], o(1:n_b));
  sa = sum (rp_a, 1); sb = sum (rp_b, 1);
  profit = [w(1) * sa(1); w(2) * sb(1); w(1) * sa(2) + w(2) * sb(2); w(1) * sa(3) + w(2) * sb(3)];
  negc = 0 - profit(fix (chosen_firm(1)));
  if (m.fee_on)
    revenue = w(1) * sum (fp_a, 1)' + w(2) * sum (fp_b, 1)';
  end
end

function [shares, Y, row_profit, payments] = population (m, a, v, set, o)
  n = rows (a); n_k = columns (v); c = m.c;
  lambda = 0.3;
  wtp = v ./ (0 - a);
  Y = zeros (n, n_k, 3); N = zeros (n, 3); R1 = N; R2 = N; M1 = N; M2 = N;
  for s = 1:3
    f = set(s);
    Tc = m.T(c, f);
    y = double ((m.price(:, f)' <= wtp) & (m.T(:, f)' == 1));
    y(:, c) = Tc;
    Y(:, :, s) = y;
    P = y * m.price(:, f); V = sum (v .* y, 2); F = y * m.fee(:, f);
    x1 = ((P - m.price(c, f) * Tc) .* a + (V - Tc * v(:, c))) / lambda;
    x2 = (P .* a + V) / lambda;
    W = exp (x1) + exp (x2);
    R1(:, s) = exp (x1) ./ W; R2(:, s) = exp (x2) ./ W;
    N(:, s) = exp ((a * m.base(f) + m.xi(f) + lambda * log (W)) * m.q);
    M2(:, s) = m.base(f) + P - F;
    M1(:, s) = M2(:, s) - (m.price(c, f) - m.fee(c, f)) * Tc;
  end
  fcp = N ./ (sum (N, 2) + o(:));
  shares = cat (3, fcp .* R1, fcp .* R2);
  row_profit = M1 .* shares(:, :, 1) + M2 .* shares(:, :, 2);
  payments = zeros (n, n_k);
  if (m.fee_on)
    for s = 1:3
      f = set(s);
      rate = (m.T(:, f) .* m.fee(:, f))';
      add = (shares(:, s, 1) + shares(:, s, 2)) .* rate .* Y(:, :, s);
      add(:, c) = shares(:, s, 2) * rate(c) .* Y(:, c, s);
      payments += add;
    end
  end
end
