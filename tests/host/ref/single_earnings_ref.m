function [negc, profit, shares_a, shares_b, revenue] = single_earnings_ref (chosen_firm, p1, p2, p3, p4, T, a_A, v_A, a_B, v_B, fee, outer_scale, regime_code, w, fee_on, xi, o)
  % Vectorised reference of single_earnings, written from the model's
  % formulas (one bundle per firm, plain logit over the population's firms).
  n_a = rows (a_A); n_b = rows (a_B); n_k = rows (fee);
  negc = 0; profit = zeros (4, 1);
  shares_a = zeros (n_a, 3); shares_b = zeros (n_b, 3); revenue = zeros (n_k, 1);
  if (! (regime_code(1) == 1))
    return;
  end
  p = [p1(1), p2(1), p3(1), p4(1)];
  q = 1 / outer_scale;
  set_a = [1 3 4]; set_b = [2 3 4];
  shares_a = population_shares (a_A(:, 1), v_A, T(:, set_a), p(set_a), xi(set_a), o(1:n_a), q);
  shares_b = population_shares (a_B(:, 1), v_B, T(:, set_b), p(set_b), xi(set_b), o(1:n_b), q);
  sa = sum (shares_a, 1); sb = sum (shares_b, 1);
  subscribers = [w(1) * sa(1); w(2) * sb(1); w(1) * sa(2) + w(2) * sb(2); w(1) * sa(3) + w(2) * sb(3)];
  fee_cost = sum (fee .* T, 1)';
  profit = (p(:) - fee_cost) .* subscribers;
  negc = 0 - profit(fix (chosen_firm(1)));
  if (fee_on(1) == 1)
    revenue = sum ((T .* subscribers') .* fee, 2);
  end
end

function s = population_shares (a, v, T, p, xi, o, q)
  % v is n_channels x rows (channel-first).
  t = v' * T;
  e = exp (((a .* p(:)' + xi(:)') + t) * q);
  s = e ./ (e(:, 1) + e(:, 2) + e(:, 3) + o(:));
end
