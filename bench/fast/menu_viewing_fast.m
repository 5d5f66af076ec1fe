function [view_a, view_b] = menu_viewing_fast (carriage, shares_a, shares_b, vw_a, vw_b, unused_6, bundle_channels, unused_8)
  % menu_viewing as fast vectorised Octave code: with c_s(j,k) =
  % carriage(k, f_s) bundle_channels(j,k), D_s = vw c_s' + vw(:,50) and
  % view(r,k) = vw(r,k) sum_s ((shares_s ./ D_s) c_s)(r,k): three products
  % per population, no loop over bundles.
  [n_bundles, n_channels] = size (bundle_channels);
  carriage = reshape (carriage(1:4 * n_channels), n_channels, 4);
  if (n_bundles > 0 && isempty (shares_a))
    view_a = NaN (rows (vw_a), n_channels);
  else
    view_a = population (carriage(:, [1 3 4]), shares_a, vw_a, bundle_channels);
  end
  view_b = population (carriage(:, [2 3 4]), shares_b, vw_b, bundle_channels);
end

function view = population (carried, shares, vw, bundle_channels)
  [n_bundles, n_channels] = size (bundle_channels);
  n = rows (vw);
  if (n_bundles == 0 || n_channels == 0)
    view = zeros (n, n_channels);
    return;
  end
  shares = reshape (shares(1:n * n_bundles * 3), n, n_bundles, 3);
  w = vw(:, 1:n_channels);
  acc = zeros (n, n_channels);
  for s = 1:3
    c = bundle_channels .* carried(:, s)';
    acc += (shares(:, :, s) ./ (w * c' + vw(:, 50))) * c;
  end
  view = w .* acc;
end
