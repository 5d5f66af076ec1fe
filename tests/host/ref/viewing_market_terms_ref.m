function [a, W1, W2] = viewing_market_terms_ref (attributes, market_channel_weight, year_channel_weight, index_a, index_b, market_year, n, H)
  % Household attributes and channel weights of every (household, market)
  % column, households fastest: a is (H*n_markets) x 7, W1 and W2 are
  % n x (H*n_markets), the reference channel's weight 1.
  nm = numel (index_b);
  ia = fix (index_a(1:nm)(:)); ib = fix (index_b(:)); yr = fix (market_year(1:nm)(:));
  A = reshape (attributes(1:210*110*H*7), 210*110, H, 7);
  a = A(ia + 210 * (ib - 1), :, :);                  % nm x H x 7
  a = reshape (permute (a, [2 1 3]), H * nm, 7);
  if (n > 1)
    mcw = reshape (market_channel_weight(1:nm*n), nm, n);
    ycw = reshape (year_channel_weight(1:11*(n-1)), 11, n - 1);
    w1 = [mcw(:, 2:n).'; ones(1, nm)];
    w2 = [ycw(yr - 1996, :).'; ones(1, nm)];
  else
    w1 = ones (1, nm); w2 = ones (1, nm);
  end
  W1 = repelem (w1, 1, H);
  W2 = repelem (w2, 1, H);
end
