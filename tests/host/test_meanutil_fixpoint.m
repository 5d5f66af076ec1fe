% meanutil_fixpoint called from Octave: the solution, team-size independence,
% warnings and the caller errors of the gateway.
rand ('seed', 11); randn ('seed', 11);

function p = fixpoint_problem (n_sets, set_size, n_draws)
  n = n_sets * set_size;
  first = repelem ((1:set_size:n)', set_size);
  p.cs = [first, first + set_size - 1];
  p.ag = p.cs;
  p.E0 = ones (n, 2);
  p.f1a = exp (0.4 * randn (n, n_draws)); p.f1b = 0.5 + rand (n, n_draws);
  p.f2a = exp (0.4 * randn (n, n_draws)); p.f2b = 0.5 + rand (n, n_draws);
  p.base = ones (n, n_draws);
  p.w = 0.5 + rand (n, 1);
  p.obs1 = 0.2 * rand (n, 1) / set_size + 0.01;
  p.obs2 = 0.1 * rand (n, 1) + 0.01;
end

function args = fixpoint_args (p)
  args = {p.E0, p.f1a, p.f2a, p.f1b, p.f2b, [], p.base, p.cs, p.ag, p.w, p.obs1, p.obs2, []};
end

% --- the solution reproduces the observed shares, as the reference does ----
p = fixpoint_problem (6, 5, 40);
args = fixpoint_args (p);
E = meanutil_fixpoint (args{:});
[E_ref, passes] = meanutil_fixpoint_ref (p.E0, p.f1a, p.f2a, p.f1b, p.f2b, p.base, ...
                                         p.cs, p.ag, p.w, p.obs1, p.obs2);
assert (passes > 3);
expect_close (E, E_ref, 1e-12, 'E against the vectorised reference');
u1 = p.f1a .* p.f1b .* E(:, 1);
u2 = p.f2a .* p.f2b .* E(:, 2);
C = kron (eye (6), ones (5));
D = p.base + u2 + C * u1;
S1 = mean (u1 ./ D, 2);
assert (max (abs (log (S1) - log (p.obs1))) < 1e-3, 'simulated share 1 matches');

% --- inputs that are not read may be anything; fractional ranges truncate ----
args_odd = args;
args_odd{6} = 'anything'; args_odd{13} = {1, 2};
args_odd{8} = p.cs + 0.9;   % x.9 acts as x
assert (isequal (meanutil_fixpoint (args_odd{:}), E));

% --- one thread gives the same bits as the default team ---------------------
big = fixpoint_problem (40, 50, 30);
big_args = fixpoint_args (big);
E_team = meanutil_fixpoint (big_args{:});
E_one = call_with_thread_limit (1, 'meanutil_fixpoint', 1, big_args{:});
assert (isequal (E_team, E_one{1}), 'one thread against many');

% --- rows that end non-finite are reported --------------------------------
args_nan = args;
args_nan{11} = p.obs1; args_nan{11}(3) = NaN;
E_nan = expect_warning (@() meanutil_fixpoint (args_nan{:}), 'meanutil_fixpoint:nonFinite');
assert (isnan (E_nan(3, 1)));

% --- caller errors: identifier, message, and the host still usable ---------
bad = @(k, v) subsasgn (args, substruct ('{}', {k}), v);
cases = {
  {args(1:12),                      'meanutil_fixpoint:nrhs',            '13 inputs'}
  {bad(2, int32 (p.f1a)),           'meanutil_fixpoint:notRealDouble',   'input 2 (draw_factor_1a)'}
  {bad(3, p.f2a > 0),               'meanutil_fixpoint:notRealDouble',   'input 3 (draw_factor_2a)'}
  {bad(4, single (p.f1b)),          'meanutil_fixpoint:notRealDouble',   'input 4'}
  {bad(5, complex (p.f2b, 1)),      'meanutil_fixpoint:notRealDouble',   'complex'}
  {bad(7, sparse (p.base)),         'meanutil_fixpoint:notRealDouble',   'sparse'}
  {bad(7, p.base(:, 1:end-1)),      'meanutil_fixpoint:tooShort',        'input 7 (denominator_base)'}
  {bad(8, p.cs + [0, 1]),           'meanutil_fixpoint:indexOutOfRange', 'input 8 (choice_set_range): row 26 names rows 26 to 31'}
  {bad(9, [p.ag(:, 1) - 1, p.ag(:, 2)]), 'meanutil_fixpoint:indexOutOfRange', 'input 9 (aggregate_range): row 1 names rows 0 to 5'}
  {bad(8, subsasgn (p.cs, substruct ('()', {2, 1}), NaN)), 'meanutil_fixpoint:notInteger', 'row 2, column 1'}
  {bad(9, subsasgn (p.ag, substruct ('()', {1, 2}), 3e9)), 'meanutil_fixpoint:notInteger', 'input 9'}
  {bad(10, p.w(1:end-1)),           'meanutil_fixpoint:tooShort',        'input 10 (aggregate_weight)'}
  {bad(11, []),                     'meanutil_fixpoint:tooShort',        'input 11'}
};
for k = 1:numel (cases)
  c = cases{k};
  expect_error (@() meanutil_fixpoint (c{1}{:}), c{2}, c{3});
end
expect_error (@() module_outputs ('meanutil_fixpoint', 2, args), 'meanutil_fixpoint:nlhs', 'at most 1');
% An empty range is never checked further, whatever bounds it names.
args_empty = args;
args_empty{8}(1, :) = [9999, -5];
meanutil_fixpoint (args_empty{:});
assert (isequal (meanutil_fixpoint (args{:}), E), 'host usable after the errors');

