% itemized_viewing against its vectorised reference for row counts around
% its chunk of 50 rows, hand-derived values, empty slots and populations, one
% thread against many, and every caller error.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

function args = problem (n_a, n_b, n_ch)
  args = {rand(n_b, n_ch + 1), rand(n_a, n_ch + 1), ...
          double(rand (n_b, n_ch, 3) > 0.4), double(rand (n_a, n_ch, 3) > 0.4), ...
          rand(n_b, 3) / 2, rand(n_a, 3) / 2, [], [0.25 0.5]};
end

rand ('seed', 33);

% Random problems: row counts of 0, 1, 50 and 51 in either population.
counts = [0 1 50 51];
for n_a = counts
  for n_b = counts
    args = problem (n_a, n_b, 7);
    got = itemized_viewing (args{:});
    want = itemized_viewing_ref (args{:});
    label = sprintf ('rows %d and %d', n_a, n_b);
    expect_close (got, want, 1e-12, label);
    assert (all (isnan (got)) == (n_a == 0 || n_b == 0), [label ': NaN only for an empty population']);
  end
end
args = problem (433, 1210, 49);
expect_close (itemized_viewing (args{:}), itemized_viewing_ref (args{:}), 1e-12, '49 channels');

% Hand-derived, one row per population, two channels with weights 2 and 1,
% outside weight 1; A buys both channels at slot 1, channel 1 at slot 2 and
% nothing at slot 3 (its offer holds the outside option only and adds
% nothing); no carriage enters.
vw = [2 1 1];
y = reshape ([1 1, 1 0, 0 0], 1, 2, 3);  % (channel, slot)
z = [0.5 0.25 0.125];
% slot 1: D = 4, slot 2: D = 3, slot 3: D = 1
want = [2 / 4 * 0.5 + 2 / 3 * 0.25 + 0; 1 / 4 * 0.5 + 0 / 3 * 0.25 + 0];
expect_close (itemized_viewing ([1 1 1], vw, y, y, z, z, [], [1 0]), want, 1e-15, 'A alone');
y_b = reshape ([0 0, 0 0, 1 1], 1, 2, 3);
want_b = [2 / 4 * 0.125; 1 / 4 * 0.125];
expect_close (itemized_viewing (vw, vw, y_b, y, z, z, [], [0 2]), want_b, 1e-15, 'B alone');

% A slot whose purchase factors are all 0 adds nothing: its share may be anything.
args = problem (60, 70, 5);
args{4}(:, :, 2) = 0;
base = itemized_viewing (args{:});
args{6}(:, 2) = rand (60, 1) * 100;
expect_close (itemized_viewing (args{:}), base, 1e-13, 'an empty slot must add nothing');

% A zero offer total (outside weight 0 and no channel bought at a slot) gives NaN.
args = problem (20, 20, 3);
args{1}(5, end) = 0;
args{3}(5, :, 1) = 0;
assert (all (isnan (itemized_viewing (args{:}))), 'a zero offer total must give NaN');

% No channels: a 0 x 1 result.
args = problem (3, 4, 0);
assert (isequal (size (itemized_viewing (args{:})), [0 1]), 'no channels: 0 x 1');

% One thread against the team of 12: 1000 and 777 rows are 20 and 16 chunks.
args = problem (1000, 777, 49);
one = call_with_thread_limit (1, 'itemized_viewing', 1, args{:});
assert (isequal (one{1}, itemized_viewing (args{:})), 'one thread and many must agree');

% Caller errors.
args = problem (5, 4, 3);
expect_error (@() itemized_viewing (args{:}, 1), 'itemized_viewing:nrhs', '8 inputs');
expect_error (@() module_outputs (@itemized_viewing, 2, args), 'itemized_viewing:nlhs');
bad = {
  2, zeros(5, 0),       'tooShort',      'input 2 (viewing_weights_a)'
  1, rand(4, 3),        'tooShort',      'input 1 (viewing_weights_b)'
  3, rand(4, 3, 2),     'tooShort',      'input 3 (purchase_b)'
  4, rand(5, 3),        'tooShort',      'input 4 (purchase_a)'
  5, rand(4, 2),        'tooShort',      'input 5 (shares_b)'
  6, rand(5, 2),        'tooShort',      'input 6 (shares_a)'
  8, [],                'tooShort',      'input 8 (population_weights)'
  1, single(args{1}),   'notRealDouble', 'input 1 (viewing_weights_b)'
  2, complex(args{2}),  'notRealDouble', 'input 2 (viewing_weights_a)'
  8, {1, 2},            'notRealDouble', 'input 8 (population_weights)'
};
for k = 1:rows (bad)
  a = args;
  a{bad{k, 1}} = bad{k, 2};
  expect_error (@() itemized_viewing (a{:}), ['itemized_viewing:' bad{k, 3}], bad{k, 4});
end
