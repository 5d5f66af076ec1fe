function t = pick_viewing_ref (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w, carriage)
  % Vectorised reference of pick_viewing, written from the formulas.
  n_ch = columns (vw_a) - 1;
  [T_a, Z_a] = terms (vw_a, pur_a, sh_a, carriage(:, [1 3 4]), n_ch);
  [T_b, Z_b] = terms (vw_b, pur_b, sh_b, carriage(:, [2 3 4]), n_ch);
  t = viewing_time_ref (T_a, Z_a, vw_a(:, n_ch + 1), T_b, Z_b, vw_b(:, n_ch + 1), w);
end

function [T, Z] = terms (vw, pur, sh, c, n_ch)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  Y = reshape (pur(1:n*n_ch*3), n, n_ch, 3);
  Z = reshape (sh(1:n*6), n, 6);
  T = zeros (n, n_ch, 6);
  for k = 1:3
    T(:, :, k) = Y(:, :, k) .* P .* c(:, k)';
    T(:, :, 3 + k) = P .* c(:, k)';
  end
end
