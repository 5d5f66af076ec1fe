function v = profit_bench_outputs (f, n_out, args)
  % Every one of the n_out outputs of a distributor-profit module (or its
  % reference) is requested, as a caller would; neg_chosen_profit,
  % profit_by_firm and channel_fee_revenue (the last output) are compared.
  out = cell (1, n_out);
  [out{:}] = f (args{:});
  v = {out{1}, out{2}, out{n_out}};
end
