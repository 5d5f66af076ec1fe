function args = viewing_time_sbs_args (n_products)
  % The side-by-side problem of the viewing-time modules: 10000 rows per
  % population, 49 channels, shares of n_products products per firm slot
  % (2 for pick and focal viewing, 1 for itemized), and carriage last.
  n = 10000; n_ch = 49;
  rand ('seed', 5);
  vw_b = rand (n, n_ch + 1); vw_a = rand (n, n_ch + 1);
  pur_b = double (rand (n, n_ch, 3) < 0.6); pur_a = double (rand (n, n_ch, 3) < 0.6);
  sh_b = rand (n, 3, n_products) / (3 * n_products);
  sh_a = rand (n, 3, n_products) / (3 * n_products);
  carriage = double (rand (n_ch, 4) < 0.8);
  args = {vw_b, vw_a, pur_b, pur_a, sh_b, sh_a, [], [0.6 0.4], carriage};
end
