function [negc, profit, revenue] = menu_profit_ref (c, P, T, fee, w, fee_on, B, price, shares_a, shares_b)
  % What both bundle-menu references share: margins, profits by firm, the
  % reversed chosen profit and fee revenue, from the shares of both
  % populations (rows x n_bundles x 3). P is 6 x 4 (firm prices by column),
  % price the n_bundles x 4 bundle prices.
  n_bundles = rows (B);
  set_a = [1 3 4]; set_b = [2 3 4];
  margin = price + P(6, :) - B * (fee .* T);        % M(j,f) = P(j,f) + p_f(6) - F(j,f)
  sa = slot_profit (shares_a, margin(:, set_a), n_bundles);
  sb = slot_profit (shares_b, margin(:, set_b), n_bundles);
  profit = [w(1) * sa(1); w(2) * sb(1); w(1) * sa(2) + w(2) * sb(2); w(1) * sa(3) + w(2) * sb(3)];
  negc = 0 - profit(fix (c(1)));
  revenue = zeros (rows (fee), 1);
  if (fee_on(1) == 1)
    revenue = w(1) * slot_fees (shares_a, T(:, set_a), fee(:, set_a), B) ...
              + w(2) * slot_fees (shares_b, T(:, set_b), fee(:, set_b), B);
  end
end

function s = slot_profit (shares, margin, n_bundles)
  % sum over rows i and bundles j of M(j, f_s) share(i, j, s), by slot
  s = reshape (sum (sum (shares, 1), 1), n_bundles, 3);
  s = sum (s .* margin, 1);
end

function r = slot_fees (shares, T, fee, B)
  % sum over rows, bundles and slots of B(j,k) share(i,j,s) T(k,f_s) fee(k,f_s)
  S = reshape (sum (shares, 1), rows (B), 3);      % subscribers of (j, s)
  r = zeros (rows (fee), 1);
  for s = 1:3
    r += (B' * S(:, s)) .* T(:, s) .* fee(:, s);
  end
end
