function t = pick_viewing_ref (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w, carriage)
  % Vectorised reference of pick_viewing, written from the formulas.
  n_ch = columns (vw_a) - 1;
  [s_a, n_a] = population (vw_a, pur_a, sh_a, carriage(:, [1 3 4]), n_ch);
  [s_b, n_b] = population (vw_b, pur_b, sh_b, carriage(:, [2 3 4]), n_ch);
  a = w(1) / (w(2) + w(1));
  b = w(2) / (w(2) + w(1));
  t = reshape (s_b * b / n_b + s_a * a / n_a, n_ch, 1);
end

function [s, n] = population (vw, pur, sh, c, n_ch)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  Y = reshape (pur(1:n*n_ch*3), n, n_ch, 3);
  Z = reshape (sh(1:n*6), n, 6);
  T = zeros (n, n_ch, 6);
  for k = 1:3
    T(:, :, k) = Y(:, :, k) .* P .* c(:, k)';
    T(:, :, 3 + k) = P .* c(:, k)';
  end
  D = reshape (sum (T, 2), n, 6) + vw(:, n_ch + 1);
  V = zeros (n, n_ch);
  for k = 1:6
    V = V + (T(:, :, k) ./ D(:, k)) .* Z(:, k);
  end
  s = sum (V, 1);
end
