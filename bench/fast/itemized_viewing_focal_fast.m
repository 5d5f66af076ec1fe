function t = itemized_viewing_focal_fast (vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, ~, w, carriage, focal)
  % itemized_viewing_focal as fast vectorised Octave code: the terms of both
  % products share Y(h,j,k) P(h,j) c(j,k) off the focal channel K; product 1
  % has no term at K and product 2 has P(h,K) c(K,k). D is a matrix-vector
  % product and the sum over rows of V is taken as (Z ./ D)' T.
  n_ch = columns (vw_a) - 1;
  K = fix (focal);
  [s_a, n_a] = row_sums (vw_a, pur_a, sh_a, carriage(:, [1 3 4]), n_ch, K);
  [s_b, n_b] = row_sums (vw_b, pur_b, sh_b, carriage(:, [2 3 4]), n_ch, K);
  t = viewing_share_sums_fast (s_a, n_a, s_b, n_b, w);
end

function [s, n] = row_sums (vw, pur, sh, c, n_ch, K)
  n = rows (vw);
  P = vw(:, 1:n_ch);
  outside = vw(:, n_ch + 1);
  Y = reshape (pur(1:n*n_ch*3), n, n_ch, 3);
  Z = reshape (sh(1:n*6), n, 6);
  focal = K >= 1 && K <= n_ch;
  s = zeros (1, n_ch);
  for k = 1:3
    YP = Y(:, :, k) .* P;
    if (focal)
      YP(:, K) = 0;
    end
    base = YP * c(:, k) + outside;
    r1 = Z(:, k) ./ base;
    if (focal)
      r2 = Z(:, 3 + k) ./ (base + P(:, K) * c(K, k));
    else
      r2 = Z(:, 3 + k) ./ base;
    end
    s += ((r1 + r2)' * YP) .* c(:, k)';
    if (focal)
      s(K) += (r2' * P(:, K)) * c(K, k);
    end
  end
end
