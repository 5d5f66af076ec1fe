function expect_chosen_profit (f, n_out, args, firms)
  % For each chosen_firm (input 1) in firms, neg_chosen_profit (output 1) of
  % the profit module f is minus the profit of the truncated firm number
  % (output 2), bit for bit.
  for c = firms
    a = args; a{1} = c;
    g = module_outputs (f, n_out, a);
    assert (g{1} == -g{2}(fix (c)), 'chosen_firm %g', c);
  end
end
