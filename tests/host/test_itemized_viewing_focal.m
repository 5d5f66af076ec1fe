% itemized_viewing_focal against its vectorised reference, the focal
% channel's rule, hand-derived values, empty populations, one thread against
% many, and every caller error.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

function args = problem (n_a, n_b, n_ch, focal)
  args = {rand(n_b, n_ch + 1), rand(n_a, n_ch + 1), ...
          double(rand (n_b, n_ch, 3) > 0.4), double(rand (n_a, n_ch, 3) > 0.4), ...
          rand(n_b, 3, 2) / 4, rand(n_a, 3, 2) / 4, [], [0.7 0.2], ...
          [rand(n_ch, 2) * 1.5, double(rand (n_ch, 2) > 0.3)], focal};
end

rand ('seed', 32);

% Random problems: population sizes that differ or are empty, and focal
% channels inside, at the ends and outside 1..n_channels, truncated.
cases = [37 23 6 3; 23 37 6 1; 30 30 6 6; 30 30 6 0; 30 30 6 7; 30 30 6 2.7; ...
         30 30 6 -0.5; 30 30 6 -4; 1 1 1 1; 50 51 49 17; 0 5 4 2; 5 0 4 2];
for k = 1:rows (cases)
  c = num2cell (cases(k, :));
  args = problem (c{:});
  got = itemized_viewing_focal (args{:});
  want = itemized_viewing_focal_ref (args{:});
  expect_close (got, want, 1e-12, sprintf ('random problem %s', mat2str (cases(k, :))));
  if (any (cases(k, 1:2) == 0))
    assert (all (isnan (got)), 'an empty population must give NaN in every entry');
  end
end

% The focal channel's rule.
args = problem (40, 30, 6, 3);
at_k = itemized_viewing_focal (args{:});
% 2.7 is channel 2, 3.99 channel 3.
a = args; a{10} = 3.99;
assert (isequal (itemized_viewing_focal (a{:}), at_k), 'focal 3.99 must act as channel 3');
a = args; a{10} = 2;
two = itemized_viewing_focal (a{:});
a{10} = 2.7;
assert (isequal (itemized_viewing_focal (a{:}), two), 'focal 2.7 must act as channel 2');
% The purchase factor of channel K is not read.
a = args; a{3}(:, 3, :) = rand (30, 1, 3); a{4}(:, 3, :) = 0;
assert (isequal (itemized_viewing_focal (a{:}), at_k), 'the purchase factor of K must not be read');
% Outside 1..n_channels (0, n_channels + 1, negative) no channel is focal:
% both products of a slot hold the same channels, so the result is what the
% same problem gives with product 2's shares folded into product 1's.
a = args; a{10} = 0;
none = itemized_viewing_focal (a{:});
for focal = [7, -0.5, -3, 1e9]
  a{10} = focal;
  assert (isequal (itemized_viewing_focal (a{:}), none), ...
          sprintf ('focal %g must match no channel', focal));
end
a{5} = cat (3, sum (args{5}, 3), zeros (30, 3)); a{6} = cat (3, sum (args{6}, 3), zeros (40, 3));
expect_close (itemized_viewing_focal (a{:}), none, 1e-13, 'no focal channel: products coincide');

% Hand-derived: one channel, K = 1, one row per population, weight 2,
% outside weight 1. Product 1 holds only the outside option; product 2 of
% slot s gives the channel 2 c(s) / (2 c(s) + 1), whatever the purchase factor.
carriage = [1 0 0.5 1];  % A: c = (1, 0.5, 1), B: c = (0, 0.5, 1)
z = reshape ([0.1 0.2 0.3 0.1 0.1 0.1], 1, 3, 2);
y = reshape ([0 0 0], 1, 1, 3);
v_a = 2 / 3 * 0.1 + 1 / 2 * 0.1 + 2 / 3 * 0.1;
v_b = 0 / 1 * 0.1 + 1 / 2 * 0.1 + 2 / 3 * 0.1;
expect_close (itemized_viewing_focal ([2 1], [2 1], y, y, z, z, [], [1 0], carriage, 1), ...
              v_a, 1e-15, 'K = 1 of 1 channel, A alone');
expect_close (itemized_viewing_focal ([2 1], [2 1], y, y, z, z, [], [0 1], carriage, 1), ...
              v_b, 1e-15, 'K = 1 of 1 channel, B alone');

% No channels: a 0 x 1 result, whatever the focal channel.
args = problem (3, 2, 0, 1);
args{7} = 'not read';
assert (isequal (size (itemized_viewing_focal (args{:})), [0 1]), 'no channels: 0 x 1');

% One thread against the default team, 49 channels.
args = problem (2000, 1500, 49, 12);
one = call_with_thread_limit (1, 'itemized_viewing_focal', 1, args{:});
assert (isequal (one{1}, itemized_viewing_focal (args{:})), 'one thread and many must agree');

% Caller errors.
args = problem (5, 4, 3, 2);
expect_error (@() itemized_viewing_focal (args{1:9}), 'itemized_viewing_focal:nrhs', '10 inputs');
expect_error (@() module_outputs (@itemized_viewing_focal, 2, args), 'itemized_viewing_focal:nlhs');
bad = {
  2,  zeros(5, 0),       'tooShort',      'input 2 (viewing_weights_a)'
  1,  rand(4, 3),        'tooShort',      'input 1 (viewing_weights_b)'
  3,  rand(4, 3, 2),     'tooShort',      'input 3 (purchase_b)'
  4,  rand(5, 3),        'tooShort',      'input 4 (purchase_a)'
  5,  rand(4, 3),        'tooShort',      'input 5 (shares_b)'
  6,  rand(5, 5),        'tooShort',      'input 6 (shares_a)'
  8,  1,                 'tooShort',      'input 8 (population_weights)'
  9,  rand(3, 3),        'tooShort',      'input 9 (carriage)'
  10, [],                'tooShort',      'input 10 (focal_channel)'
  10, NaN,               'notInteger',    'input 10 (focal_channel)'
  10, Inf,               'notInteger',    'input 10 (focal_channel)'
  10, 2^31,              'notInteger',    'input 10 (focal_channel)'
  10, single(2),         'notRealDouble', 'input 10 (focal_channel)'
  4,  single(args{4}),   'notRealDouble', 'input 4 (purchase_a)'
  5,  sparse(rand(4, 6)), 'notRealDouble', 'input 5 (shares_b)'
};
for k = 1:rows (bad)
  a = args;
  a{bad{k, 1}} = bad{k, 2};
  expect_error (@() itemized_viewing_focal (a{:}), ['itemized_viewing_focal:' bad{k, 3}], bad{k, 4});
end
