function [negc, profit, shares_a, shares_b, revenue] = pick_earnings_ref (chosen_firm, p1, p2, p3, p4, T, a_A, v_A, a_B, v_B, fee, outer_scale, xi, w, fee_on, pick_lists, pick_membership)
  % Vectorised reference of pick_earnings, written from the model's formulas
  % (a pick bundle of 15 listed channels and the carried bundle per firm,
  % nested logit with a no-purchase option of value 1).
  n_a = rows (a_A); n_k = rows (fee);
  m.prices = [p1(1:2)(:), p2(1:2)(:), p3(1:2)(:), p4(1:2)(:)];
  m.T = T; m.fee = fee; m.xi = xi; m.q = 1 / outer_scale;
  m.fee_on = (fee_on(1) == 1) && n_k >= 1;
  m.L = reshape (fix (pick_lists(1:n_a * 60)), n_a, 15, 4);
  if (m.fee_on)
    m.M = reshape (pick_membership(1:n_a * n_k * 4), n_a, n_k, 4);
  end
  [shares_a, rp_a, fp_a] = population (m, a_A(:, 1), v_A, [1 3 4]);
  [shares_b, rp_b, fp_b] = population (m, a_B(:, 1), v_B, [2 3 4]);
  sa = sum (rp_a, 1); sb = sum (rp_b, 1);
  profit = [w(1) * sa(1); w(2) * sb(1); w(1) * sa(2) + w(2) * sb(2); w(1) * sa(3) + w(2) * sb(3)];
  negc = 0 - profit(fix (chosen_firm(1)));
  revenue = zeros (n_k, 1);
  if (m.fee_on)
    revenue = w(1) * sum (fp_a, 1)' + w(2) * sum (fp_b, 1)';
  end
end

function [shares, row_profit, payments] = population (m, a, v, set)
  n = rows (a); n_k = columns (v);
  inverse_lambda = 3.3333333333333335;
  shares = zeros (n, 2, 3); row_profit = zeros (n, 3); payments = zeros (n, n_k);
  N = zeros (n, 3); R1 = N; R2 = N; pick_fee = N;
  row_of = repmat ((1:n)', 1, 15);
  for s = 1:3
    f = set(s);
    Lf = m.L(1:n, :, f);
    U1 = sum (reshape (v(sub2ind ([n, n_k], row_of, Lf)), n, 15), 2);
    U2 = v * m.T(:, f);
    E1 = exp ((a * m.prices(1, f) + U1) * inverse_lambda);
    E2 = exp ((a * m.prices(2, f) + U2) * inverse_lambda);
    W = E1 + E2;
    R1(:, s) = E1 ./ W; R2(:, s) = E2 ./ W;
    N(:, s) = exp ((log (W) * 0.3 + m.xi(f)) * m.q);
    fee_f = m.fee(:, f);
    pick_fee(:, s) = sum (reshape (fee_f(Lf), n, 15), 2);
  end
  fcp = N ./ (sum (N, 2) + 1);
  for s = 1:3
    f = set(s);
    sh1 = fcp(:, s) .* R1(:, s); sh2 = fcp(:, s) .* R2(:, s);
    shares(:, 1, s) = sh1; shares(:, 2, s) = sh2;
    row_profit(:, s) = (m.prices(1, f) - pick_fee(:, s)) .* sh1 + ...
                       (m.prices(2, f) - sum (m.fee(:, f) .* m.T(:, f))) .* sh2;
    if (m.fee_on)
      payments += (m.M(1:n, :, f) .* sh1 + sh2) .* (m.fee(:, f) .* m.T(:, f))';
    end
  end
end
