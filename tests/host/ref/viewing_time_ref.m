function t = viewing_time_ref (T_a, Z_a, outside_a, T_b, Z_b, outside_b, w)
  % The viewing-time step shared by the vectorised references of the channel
  % viewing modules, written from the formulas. For each population, T holds
  % the channel terms (rows x n_channels x offers), Z the offer shares
  % (rows x offers) and outside the outside weights (rows x 1):
  %   D(h, t) = sum_j T(h, j, t) + outside(h),  V(h, j) = sum_t T(h, j, t) / D(h, t) Z(h, t),
  % and the result mixes the populations' row means of V with the normalised
  % weights (w(1) for A, w(2) for B), as an n_channels x 1 column.
  n_ch = size (T_a, 2);
  [s_a, n_a] = row_sums (T_a, Z_a, outside_a);
  [s_b, n_b] = row_sums (T_b, Z_b, outside_b);
  a = w(1) / (w(2) + w(1));
  b = w(2) / (w(2) + w(1));
  t = reshape (s_b * b / n_b + s_a * a / n_a, n_ch, 1);
end

function [s, n] = row_sums (T, Z, outside)
  n = size (T, 1);
  n_ch = size (T, 2);
  n_offers = size (T, 3);
  D = reshape (sum (T, 2), n, n_offers) + outside;
  V = zeros (n, n_ch);
  for k = 1:n_offers
    V = V + (T(:, :, k) ./ D(:, k)) .* Z(:, k);
  end
  s = sum (V, 1);
end
