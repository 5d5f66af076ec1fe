function t = viewing_share_sums_fast (s_a, n_a, s_b, n_b, w)
  % The population mix of the channel viewing modules: the row sums s
  % (1 x n_channels) of each population's V, mixed with the normalised
  % weights, as an n_channels x 1 column.
  a = w(1) / (w(2) + w(1));
  b = w(2) / (w(2) + w(1));
  t = (s_b * b / n_b + s_a * a / n_a)(:);
end
