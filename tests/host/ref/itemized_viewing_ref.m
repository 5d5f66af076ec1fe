function t = itemized_viewing_ref (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w)
  % Vectorised reference of itemized_viewing, written from the formulas.
  n_ch = columns (vw_a) - 1;
  [T_a, Z_a] = terms (vw_a, pur_a, sh_a, n_ch);
  [T_b, Z_b] = terms (vw_b, pur_b, sh_b, n_ch);
  t = viewing_time_ref (T_a, Z_a, vw_a(:, n_ch + 1), T_b, Z_b, vw_b(:, n_ch + 1), w);
end

function [T, Z] = terms (vw, pur, sh, n_ch)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  T = reshape (pur(1:n*n_ch*3), n, n_ch, 3) .* P;
  Z = reshape (sh(1:n*3), n, 3);
end
