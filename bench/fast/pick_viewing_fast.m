function t = pick_viewing_fast (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w, carriage)
  % pick_viewing as fast vectorised Octave code: no channel-term array is
  % built; with T(h,j,k) = Y(h,j,k) P(h,j) c(j,k) (picked) and P(h,j) c(j,k)
  % (carried), D(h,t) = sum_j T(h,j,t) + outside(h) is a matrix-vector
  % product and the sum over rows of V is (Z ./ D)' T, taken before any
  % per-row array of channels is formed.
  n_ch = columns (vw_a) - 1;
  [s_a, n_a] = row_sums (vw_a, pur_a, sh_a, carriage(:, [1 3 4]), n_ch);
  [s_b, n_b] = row_sums (vw_b, pur_b, sh_b, carriage(:, [2 3 4]), n_ch);
  t = viewing_share_sums_fast (s_a, n_a, s_b, n_b, w);
end

function [s, n] = row_sums (vw, pur, sh, c, n_ch)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  outside = vw(:, n_ch + 1);
  Y = reshape (pur(1:n*n_ch*3), n, n_ch, 3);
  Z = reshape (sh(1:n*6), n, 6);
  s = zeros (1, n_ch);
  for k = 1:3
    YP = Y(:, :, k) .* P;
    r1 = Z(:, k) ./ (YP * c(:, k) + outside);
    r2 = Z(:, 3 + k) ./ (P * c(:, k) + outside);
    s += (r1' * YP + r2' * P) .* c(:, k)';
  end
end
