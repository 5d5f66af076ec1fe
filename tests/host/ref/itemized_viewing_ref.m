function t = itemized_viewing_ref (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w)
  % Vectorised reference of itemized_viewing, written from the formulas.
  n_ch = columns (vw_a) - 1;
  [s_a, n_a] = population (vw_a, pur_a, sh_a, n_ch);
  [s_b, n_b] = population (vw_b, pur_b, sh_b, n_ch);
  a = w(1) / (w(2) + w(1));
  b = w(2) / (w(2) + w(1));
  t = reshape (s_b * b / n_b + s_a * a / n_a, n_ch, 1);
end

function [s, n] = population (vw, pur, sh, n_ch)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  T = reshape (pur(1:n*n_ch*3), n, n_ch, 3) .* P;
  Z = reshape (sh(1:n*3), n, 3);
  D = reshape (sum (T, 2), n, 3) + vw(:, n_ch + 1);
  V = zeros (n, n_ch);
  for k = 1:3
    V = V + (T(:, :, k) ./ D(:, k)) .* Z(:, k);
  end
  s = sum (V, 1);
end
