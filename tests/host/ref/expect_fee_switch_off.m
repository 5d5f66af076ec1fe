function expect_fee_switch_off (f, n_out, args, got, names, switches, n_channels)
  % For each fee_revenue_switch (input 15) in switches, none of them 1.0, the
  % profit module f leaves channel_fee_revenue (the last output) at
  % n_channels x 1 zeros and every other output as in got, its outputs for
  % args with the switch on.
  for sw = switches
    a = args; a{15} = sw;
    g = module_outputs (f, n_out, a);
    for k = 1:n_out - 1
      assert (isequal (g{k}, got{k}), 'switch %g changed %s', sw, names{k});
    end
    assert (isequal (g{n_out}, zeros (n_channels, 1)), 'switch %g left fee revenue on', sw);
  end
end
