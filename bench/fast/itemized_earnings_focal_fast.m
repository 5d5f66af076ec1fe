function [negc, profit, shares_a, shares_b, purchase_a, purchase_b, revenue] = itemized_earnings_focal_fast (chosen_firm, p1, p2, p3, p4, T, a_A, v_A, a_B, v_B, fee, outer_scale, regime_code, w, fee_on, xi, o, focal_channel)
  % itemized_earnings_focal as fast vectorised Octave code: the purchase
  % arrays are built once, each exponential is taken once, and the fee
  % payments are summed over rows as products (shares' * purchases) before
  % any per-row array of channels is formed.
  n_a = rows (a_A); n_b = rows (a_B); n_k = rows (fee);
  if (! (regime_code(1) == 4))
    negc = 0; profit = zeros (4, 1); revenue = zeros (n_k, 1);
    shares_a = zeros (n_a, 3, 2); shares_b = zeros (n_b, 3, 2);
    purchase_a = zeros (n_a, n_k, 3); purchase_b = zeros (n_b, n_k, 3);
    return;
  end
  prices = [p1(:), p2(:), p3(:), p4(:)];
  m.price = prices(1:n_k, :); m.base = prices(n_k + 1, :);
  m.T = T; m.fee = fee; m.xi = xi; m.c = fix (focal_channel(1));
  m.q = 1 / outer_scale; m.fee_on = (fee_on(1) == 1);
  [shares_a, purchase_a, rp_a, fp_a] = population (m, a_A(:, 1), v_A, [1 3 4], o(1:n_a));
  [shares_b, purchase_b, rp_b, fp_b] = population (m, a_B(:, 1), v_B, [2 3 4], o(1:n_b));
  profit = [w(1) * rp_a(1); w(2) * rp_b(1); w(1) * rp_a(2) + w(2) * rp_b(2); w(1) * rp_a(3) + w(2) * rp_b(3)];
  negc = 0 - profit(fix (chosen_firm(1)));
  revenue = zeros (n_k, 1);
  if (m.fee_on)
    revenue = w(1) * fp_a + w(2) * fp_b;
  end
end

function [shares, Y, profit, payments] = population (m, a, v, set, o)
  % profit(s): sum over rows of the slot's margins times shares;
  % payments(k): sum over rows and slots of the fee payments to channel k.
  n = rows (a); n_k = columns (v); c = m.c;
  lambda = 0.3;
  wtp = v ./ (0 - a);
  y = cell (1, 3); N = zeros (n, 3); R1 = N; R2 = N; M1 = N; M2 = N;
  for s = 1:3
    f = set(s);
    Tc = m.T(c, f);
    ys = double ((m.price(:, f)' <= wtp) & (m.T(:, f)' == 1));
    ys(:, c) = Tc;
    y{s} = ys;
    P = ys * m.price(:, f); V = sum (v .* ys, 2); F = ys * m.fee(:, f);
    e1 = exp (((P - m.price(c, f) * Tc) .* a + (V - Tc * v(:, c))) / lambda);
    e2 = exp ((P .* a + V) / lambda);
    W = e1 + e2;
    R1(:, s) = e1 ./ W; R2(:, s) = e2 ./ W;
    N(:, s) = exp ((a * m.base(f) + m.xi(f) + lambda * log (W)) * m.q);
    M2(:, s) = m.base(f) + P - F;
    M1(:, s) = M2(:, s) - (m.price(c, f) - m.fee(c, f)) * Tc;
  end
  Y = cat (3, y{:});
  fcp = N ./ (sum (N, 2) + o(:));
  sh1 = fcp .* R1; sh2 = fcp .* R2;
  shares = cat (3, sh1, sh2);
  profit = sum (M1 .* sh1 + M2 .* sh2, 1);
  payments = zeros (n_k, 1);
  if (m.fee_on)
    for s = 1:3
      f = set(s);
      rate = m.T(:, f) .* m.fee(:, f);
      add = ((sh1(:, s) + sh2(:, s))' * y{s})' .* rate;
      add(c) = (sh2(:, s)' * y{s}(:, c)) * rate(c);
      payments += add;
    end
  end
end
