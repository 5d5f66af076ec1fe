function out = viewing_utility_deriv_ref (varargin)
  % The five outputs of viewing_utility_deriv, in a cell: the response of
  % the time shares and of the viewing exponents (without utility_scale) to
  % the selected parameter, at the point given by the viewing parts.
  [coef, hh, attributes, mcw, ycw, ia, ib, yr] = varargin{[1 2 6 11 12 14 15 16]};
  kind = fix (varargin{18}(1)); r = fix (varargin{19}(1)); k = fix (varargin{20}(1));
  P = varargin(21:34);
  n = rows (coef); H = columns (hh); nm = rows (ib); cols = H * nm;
  [a, W1, W2] = viewing_market_terms_ref (attributes, mcw, ycw, ia, ib, yr, n, H);
  flat = @(X) reshape (X(1:n*cols), n, cols);
  ind = flat (P{1}); c = flat (P{2}); u1 = flat (P{3}); u2 = flat (P{4});
  S1 = reshape (P{5}.', 1, cols); S2 = reshape (P{6}.', 1, cols);
  s1 = flat (P{9}); s2 = flat (P{10}); L1 = flat (P{11}); L2 = flat (P{12});
  dc = zeros (n, cols);
  selects = r >= 1 && r <= n;
  switch (kind)
    case 1
      tmd = reshape (P{13}, n, n, cols);
      dc(r, :) = tmd(r, k, :);
      if (k != r)
        dc(k, :) = tmd(k, r, :);
      end
    case 2
      if (selects)
        dc(r, :) = a(:, k).';
      end
    case 3
      if (selects && r < n)
        dc(r, :) = flat (P{14})(r, :);
      end
  end
  dc(ind != 1) = 0;
  du1 = dc .* W1; du2 = dc .* W2;
  dS1 = sum (du1, 1); dS2 = sum (du2, 1);
  ds1 = (du1 .* S1 - dS1 .* u1) ./ (S1 .* S1);
  ds2 = (du2 .* S2 - dS2 .* u2) ./ (S2 .* S2);
  dx1 = sum (dc .* L1 + c .* (10080 .* ds1) ./ (1 + 10080 .* s1), 1) - dc(n, :) .* 9.218407743053941;
  dx2 = sum (dc .* L2 + c .* (10080 .* ds2) ./ (1 + 10080 .* s2), 1) - dc(n, :) .* 9.218407743053941;
  table = @(X) reshape (X, H, nm).';
  out = {table(dx1), table(dx2), reshape(ds1, n, H, nm), reshape(ds2, n, H, nm), zeros(nm, H)};
end
