function [view_a, view_b] = menu_viewing_ref (carriage, shares_a, shares_b, vw_a, vw_b, unused_6, bundle_channels, unused_8)
  % Expected viewing under the bundle menu, from the formulas term by term:
  % view(r,k) = sum over j, s of (c(k,j,s) vw(r,k)) / D(r,j,s) shares(r,j,s),
  % D(r,j,s) = sum over k of c(k,j,s) vw(r,k) + vw(r,50),
  % c(k,j,s) = carriage(k, f_s) bundle_channels(j,k); f_s = 1,3,4 (A), 2,3,4 (B).
  [n_bundles, n_channels] = size (bundle_channels);
  carriage = reshape (carriage(1:4 * n_channels), n_channels, 4);
  n_rows_a = rows (vw_a);
  if (n_bundles > 0 && isempty (shares_a))
    view_a = NaN (n_rows_a, n_channels);
  else
    view_a = population (carriage(:, [1 3 4]), shares_a, vw_a, bundle_channels);
  end
  view_b = population (carriage(:, [2 3 4]), shares_b, vw_b, bundle_channels);
end

function view = population (carried, shares, vw, bundle_channels)
  [n_bundles, n_channels] = size (bundle_channels);
  n = rows (vw);
  view = zeros (n, n_channels);
  if (n_bundles == 0 || n_channels == 0)
    return;
  end
  shares = reshape (shares(1:n * n_bundles * 3), n, n_bundles, 3);
  w = vw(:, 1:n_channels);
  for s = 1:3
    c = bundle_channels .* carried(:, s)';     % c(k,j,s) as (j, k)
    D = w * c' + vw(:, 50);                    % n x n_bundles
    for j = 1:n_bundles
      view += (w .* c(j, :)) ./ D(:, j) .* shares(:, j, s);
    end
  end
end
