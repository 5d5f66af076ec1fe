function P = viewing_model_ref (with_mixing, coef, household_template, w, thr, M, attributes, threshold_draw, normal_draw, ~, ~, mcw, ycw, ~, index_a, index_b, market_year, utility_scale)
  % The viewing model, vectorised over all households of all markets.
  % Returns the 14 viewing parts in a cell (taste_mixing_derivative, the 13th, empty unless with_mixing).
  n = rows (coef); H = columns (household_template); nm = rows (index_b);
  cols = H * nm;
  [a, W1, W2] = viewing_market_terms_ref (attributes, mcw, ycw, index_a, index_b, market_year, n, H);
  E = reshape (normal_draw(1:n*cols), n, cols);
  Z = M(1:n, 1:n) * E;
  % normal_cdf: Abramowitz and Stegun 26.2.17 with single-precision constants
  p = 0.23164190351963043; d = 0.3989422917366028;
  b1 = 0.3193815350532532; b2 = -0.3565637767314911; b3 = 1.781477928161621;
  b4 = -1.8212559223175049; b5 = 1.3302744626998901;
  g = exp (0 - 0.5 .* Z .* Z);
  pos = Z >= 0;
  t = 1 ./ (1 - p .* Z);
  t(pos) = 1 ./ (p .* Z(pos) + 1);
  poly = (((b5 .* t + b4) .* t + b3) .* t + b2) .* t + b1;
  cdf = d .* g .* t .* poly;
  cdf(pos) = 1 - cdf(pos);
  % threshold cells
  a1 = a(:, 1).'; a3 = a(:, 3).'; a7 = a(:, 7).';
  hi = a7 > 0.55;
  cell = zeros (1, cols);
  cell(a1 == 1 & a3 == 1) = 4 - 3 * hi(a1 == 1 & a3 == 1);
  cell(a1 == 1 & a3 == 0) = 3 - hi(a1 == 1 & a3 == 0);
  cell(a1 == 0 & a3 == 1) = 8 - 3 * hi(a1 == 0 & a3 == 1);
  cell(a1 == 0 & a3 == 0) = 7 - hi(a1 == 0 & a3 == 0);
  cell(isnan (a7)) = 0;
  has = cell > 0;
  thr = reshape (thr(1:n*8), n, 8);
  T = zeros (n, cols);
  T(:, has) = thr(:, cell(has));
  D = reshape (threshold_draw(1:n*cols), n, cols);
  ind = double (! (D > T)) .* has;
  % tastes, shares, log minutes, exponents
  w = w(1:n)(:);
  c = (w .* (-log (cdf)) + coef(1:n, 1:7) * a.') .* ind;
  u1 = c .* W1; u2 = c .* W2;
  S1 = sum (u1, 1) + 1e-7; S2 = sum (u2, 1) + 1e-7;
  s1 = u1 ./ S1; s2 = u2 ./ S2;
  L1 = log (10080 .* s1 + 1); L2 = log (10080 .* s2 + 1);
  x1 = sum (c .* L1, 1) - c(n, :) .* 9.218407743053941;
  x2 = sum (c .* L2, 1) - c(n, :) .* 9.218407743053941;
  scale = utility_scale(1);
  slab = @(X) reshape (X, n, H, nm);
  table = @(X) reshape (X, H, nm).';
  tmd = [];
  if (with_mixing)
    f = w .* 0.398942280629362 .* (-1 ./ cdf) .* g;
    tmd = reshape (reshape (f, n, 1, cols) .* reshape (E, 1, n, cols), n, n, H, nm);
  end
  P = {slab(ind), slab(c), slab(u1), slab(u2), table(S1), table(S2), ...
       table(exp (scale .* x1)), table(exp (scale .* x2)), slab(s1), slab(s2), ...
       slab(L1), slab(L2), tmd, slab(0 - log (cdf))};
end
