% pick_viewing against its vectorised reference, hand-derived values, the
% edge cases of empty populations and zero offer totals, one thread against
% many, and every caller error.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

function args = problem (n_a, n_b, n_ch)
  % A random valid call: weights and carriage outside 0/1 and shares that do
  % not sum to 1 are used as given.
  args = {rand(n_b, n_ch + 1), rand(n_a, n_ch + 1), ...
          double(rand (n_b, n_ch, 3) > 0.4), double(rand (n_a, n_ch, 3) > 0.4), ...
          rand(n_b, 3, 2) / 4, rand(n_a, 3, 2) / 4, [], [0.4 0.9], ...
          [rand(n_ch, 2) * 1.5, double(rand (n_ch, 2) > 0.3)]};
end

rand ('seed', 31);

% Random problems, population sizes that differ, including empty ones.
cases = [37 23 6; 23 37 6; 1 1 1; 1 9 3; 50 51 49; 0 5 4; 5 0 4];
for k = 1:rows (cases)
  args = problem (cases(k, 1), cases(k, 2), cases(k, 3));
  got = pick_viewing (args{:});
  want = pick_viewing_ref (args{:});
  expect_close (got, want, 1e-12, sprintf ('random problem %s', mat2str (cases(k, :))));
  if (any (cases(k, 1:2) == 0))
    assert (all (isnan (got)), 'an empty population must give NaN in every entry');
  end
end

% Hand-derived: one row per population, one channel, weight 2, outside 1.
% Population A's slots use carriage columns 1, 3, 4: c = (1, 0.5, 1); its
% purchase factors (0, 1, 1) leave slot 1's pick bundle with the outside
% option only. Population B's slots use columns 2, 3, 4: c = (0, 0.5, 1).
carriage = [1 0 0.5 1];
z = [0.1 0.2 0.3 0.1 0.1 0.1];
vw = [2 1];
y = reshape ([0 1 1], 1, 1, 3);
% A: T = (0, 1, 2, 2, 1, 2), D = T + 1
v_a = 0 / 1 * 0.1 + 1 / 2 * 0.2 + 2 / 3 * 0.3 + 2 / 3 * 0.1 + 1 / 2 * 0.1 + 2 / 3 * 0.1;
% B: T = (0, 1, 2, 0, 1, 2)
v_b = 0 / 1 * 0.1 + 1 / 2 * 0.2 + 2 / 3 * 0.3 + 0 / 1 * 0.1 + 1 / 2 * 0.1 + 2 / 3 * 0.1;
zz = reshape (z, 1, 3, 2);
expect_close (pick_viewing (vw, vw, y, y, zz, zz, [], [1 0], carriage), v_a, 1e-15, 'A alone');
expect_close (pick_viewing (vw, vw, y, y, zz, zz, [], [0 1], carriage), v_b, 1e-15, 'B alone');
expect_close (pick_viewing (vw, vw, y, y, zz, zz, [], [1 3], carriage), ...
              v_a / 4 + 3 * v_b / 4, 1e-15, 'weights 1 and 3 normalised');

% Population weights (1, 0): B's mean enters times 0, so a NaN there stays.
args = problem (8, 6, 5);
args{1}(2, end) = NaN;
args{8} = [1 0];
assert (all (isnan (pick_viewing (args{:}))), 'weights (1, 0): a NaN in B must reach every entry');
args = problem (8, 6, 5);
args{8} = [1 0];
only_a = pick_viewing (args{:});
args{1} = rand (6, 6); args{3} = rand (6, 5, 3);
assert (isequal (pick_viewing (args{:}), only_a), 'weights (1, 0): B must not change the result');
args{8} = [0 0];
assert (all (isnan (pick_viewing (args{:}))), 'weights (0, 0) give NaN');
args{8} = [1 -1];
assert (! any (isfinite (pick_viewing (args{:}))), 'weights that sum to 0 give non-finite entries');

% A row of A with outside weight 0 and no weighted channel in an offer: 0 / 0
% reaches every channel, even with that offer's share 0.
args = problem (4, 4, 3);
args{2}(3, :) = [1 1 1 0];
args{4}(3, :, 2) = 0;
args{6}(3, 2, 1) = 0;
assert (all (isnan (pick_viewing (args{:}))), 'a zero offer total must give NaN');

% No channels: a 0 x 1 result; input 7 is never read, whatever it holds.
args = problem (3, 2, 0);
args{7} = {'anything'};
got = pick_viewing (args{:});
assert (isequal (size (got), [0 1]), 'no channels must give a 0 x 1 result');

% One thread against the default team, 49 channels.
args = problem (2000, 1500, 49);
one = call_with_thread_limit (1, 'pick_viewing', 1, args{:});
assert (isequal (one{1}, pick_viewing (args{:})), 'one thread and many must agree bit for bit');

% Caller errors: identifier exactly, message by substring.
args = problem (5, 4, 3);
expect_error (@() pick_viewing (args{1:8}), 'pick_viewing:nrhs', '9 inputs');
expect_error (@() module_outputs (@pick_viewing, 2, args), 'pick_viewing:nlhs', 'at most 1');
bad = {
  2, zeros(5, 0),            'tooShort',      'input 2 (viewing_weights_a)'
  1, rand(4, 3),             'tooShort',      'input 1 (viewing_weights_b)'
  3, rand(4, 3, 2),          'tooShort',      'input 3 (purchase_b)'
  4, rand(5, 3),             'tooShort',      'input 4 (purchase_a)'
  5, rand(4, 3),             'tooShort',      'input 5 (shares_b)'
  6, rand(5, 5),             'tooShort',      'input 6 (shares_a)'
  8, 1,                      'tooShort',      'input 8 (population_weights)'
  9, rand(3, 3),             'tooShort',      'input 9 (carriage)'
  3, single(args{3}),        'notRealDouble', 'input 3 (purchase_b)'
  6, complex(args{6}),       'notRealDouble', 'input 6 (shares_a)'
  9, sparse(args{9}),        'notRealDouble', 'input 9 (carriage)'
  8, int32([1 1]),           'notRealDouble', 'input 8 (population_weights)'
};
for k = 1:rows (bad)
  a = args;
  a{bad{k, 1}} = bad{k, 2};
  expect_error (@() pick_viewing (a{:}), ['pick_viewing:' bad{k, 3}], bad{k, 4});
end
