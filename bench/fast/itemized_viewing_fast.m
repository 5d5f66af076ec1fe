function t = itemized_viewing_fast (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w)
  % itemized_viewing as fast vectorised Octave code: with T(h,j,k) =
  % Y(h,j,k) P(h,j), D(h,k) = sum_j T(h,j,k) + outside(h) and the sum over
  % rows of V is (Z ./ D)' T, offer by offer.
  n_ch = columns (vw_a) - 1;
  [s_a, n_a] = row_sums (vw_a, pur_a, sh_a, n_ch);
  [s_b, n_b] = row_sums (vw_b, pur_b, sh_b, n_ch);
  t = viewing_share_sums_fast (s_a, n_a, s_b, n_b, w);
end

function [s, n] = row_sums (vw, pur, sh, n_ch)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  outside = vw(:, n_ch + 1);
  Y = reshape (pur(1:n*n_ch*3), n, n_ch, 3);
  Z = reshape (sh(1:n*3), n, 3);
  s = zeros (1, n_ch);
  for k = 1:3
    YP = Y(:, :, k) .* P;
    r = Z(:, k) ./ (sum (YP, 2) + outside);
    s += r' * YP;
  end
end
