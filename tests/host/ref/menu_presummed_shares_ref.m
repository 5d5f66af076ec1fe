function shares = menu_presummed_shares_ref (y, within, base, xi, o, q, set)
  % Shares of one population from its within-firm sums and probabilities:
  % pi(i,s) = nest(i,s) / (sum over s of nest(i,s) + o(i)),
  % nest(i,s) = exp((log W(i,s) + xi(f_s) + y(i) base(f_s)) q), share = pi within_prob.
  nest = exp ((log (within.sum) + xi(set)(:)' + y .* base(set)) * q);
  choice = nest ./ (sum (nest, 2) + o(:));
  shares = reshape (choice, rows (y), 1, 3) .* within.prob;
end
