% Caller errors of the three viewing modules: identifier exactly, message by
% substring; a rejected call returns nothing.
1;
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));

n = 4; H = 3; nm = 5;
in = viewing_problem_ref (n, H, nm, 41);
parts = cell (1, 14);
[parts{:}] = viewing_utility_parts (in{:});

% {input, value, reason, message fragment}: the viewing inputs, for both
% viewing_utility and viewing_utility_parts.
bad_index = in{14}; bad_index(3) = 211;
zero_index = in{14}; zero_index(5) = 0.9;
bad_b = in{15}; bad_b(2) = 111;
early = in{16}; early(4) = 1996.99;
late = in{16}; late(1) = 2008;
nan_year = in{16}; nan_year(2) = NaN;
cases = {
  6,  in{6}(:, :, :, 1:6),     'tooShort',        'input 6 (household_attributes)'
  6,  single(in{6}),           'notRealDouble',   'input 6 (household_attributes)'
  7,  in{7}(:, :, 1:nm-1),     'tooShort',        'input 7 (threshold_draw)'
  8,  in{8}(1:end-1),          'tooShort',        'input 8 (normal_draw)'
  4,  in{4}(:, 1:7),           'tooShort',        'input 4 (channel_threshold)'
  5,  in{5}(:, 1:n-1),         'tooShort',        'input 5 (draw_mixing_matrix)'
  3,  complex(in{3}),          'notRealDouble',   'input 3 (normal_taste_weight)'
  11, in{11}(:, 1:n-1),        'tooShort',        'input 11 (market_channel_weight)'
  12, in{12}(1:10, :),         'tooShort',        'input 12 (year_channel_weight)'
  12, sparse(in{12}),          'notRealDouble',   'input 12 (year_channel_weight)'
  14, bad_index,               'indexOutOfRange', 'element 3 gives 211'
  14, zero_index,              'indexOutOfRange', 'element 5 gives 0'
  14, in{14}(1:nm-1),          'tooShort',        'input 14 (attribute_index_a)'
  15, bad_b,                   'indexOutOfRange', 'element 2 gives 111'
  16, early,                   'indexOutOfRange', 'element 4 gives 1996'
  16, late,                    'indexOutOfRange', 'element 1 gives 2008'
  16, nan_year,                'notInteger',      'element 2 is nan'
  17, [],                      'tooShort',        'input 17 (utility_scale)'
  1,  zeros(0, 7),             'tooShort',        'at least one channel'
};
for module = {'viewing_utility', 'viewing_utility_parts'}
  for t = 1:rows (cases)
    args = in;
    args{cases{t, 1}} = cases{t, 2};
    if (cases{t, 1} == 1)
      args{15} = in{15};
    end
    expect_error (@() module_outputs (module{1}, 1, args), [module{1} ':' cases{t, 3}], cases{t, 4});
  end
end
expect_error (@() module_outputs ('viewing_utility', 1, in(1:16)), 'viewing_utility:nrhs', '17 inputs');
expect_error (@() module_outputs ('viewing_utility', 6, in), 'viewing_utility:nlhs', 'at most 5');
expect_error (@() module_outputs ('viewing_utility_parts', 15, in), 'viewing_utility_parts:nlhs', 'at most 14');

% viewing_utility_deriv: the viewing inputs it reads, the selector and the
% viewing parts it reads under each kind.
d = @(sel, p) [in, sel, p];
short_total = parts; short_total{5} = parts{5}(1:end-1);
short_mixing = parts; short_mixing{13} = parts{13}(1:end-1);
short_nlc = parts; short_nlc{14} = [];
short_share = parts; short_share{9} = parts{9}(:, :, 1:nm-1);
cases = {
  {1, 2, 3},        parts,        'tooShort',        'input 25 (taste_total_1)'
  {1, 2, 3},        short_share,  'tooShort',        'input 29 (time_share_1)'
  {1, 2, 3},        short_mixing, 'tooShort',        'input 33 (taste_mixing_derivative)'
  {3, 2, 0},        short_nlc,    'tooShort',        'input 34 (neg_log_cdf)'
  {4, 1, 1},        parts,        'badValue',        'input 18 (parameter_kind)'
  {0.5, 1, 1},      parts,        'badValue',        'gives 0'
  {NaN, 1, 1},      parts,        'notInteger',      'input 18 (parameter_kind)'
  {1, 0, 2},        parts,        'indexOutOfRange', 'input 19 (parameter_row)'
  {1, 2, n + 1},    parts,        'indexOutOfRange', 'input 20 (parameter_col)'
  {2, 2, 8},        parts,        'indexOutOfRange', 'input 20 (parameter_col)'
  {2, 2, 0},        parts,        'indexOutOfRange', 'input 20 (parameter_col)'
  {2, Inf, 1},      parts,        'notInteger',      'input 19 (parameter_row)'
  {[], 1, 1},       parts,        'tooShort',        'input 18 (parameter_kind)'
};
cases{1, 2} = short_total;
for t = 1:rows (cases)
  expect_error (@() module_outputs ('viewing_utility_deriv', 1, d (cases{t, 1}, cases{t, 2})), ...
                ['viewing_utility_deriv:' cases{t, 3}], cases{t, 4});
end
for c = {{6, in{6}(1:end-1), 'tooShort'}, {14, bad_index, 'indexOutOfRange'}, ...
         {16, late, 'indexOutOfRange'}, {11, in{11}(:, 1:n-1), 'tooShort'}}
  args = d ({2, 1, 1}, parts);
  args{c{1}{1}} = c{1}{2};
  expect_error (@() module_outputs ('viewing_utility_deriv', 1, args), ['viewing_utility_deriv:' c{1}{3}], ...
                sprintf ('input %d', c{1}{1}));
end
expect_error (@() module_outputs ('viewing_utility_deriv', 1, d ({1, 1, 1}, parts(1:13))), ...
              'viewing_utility_deriv:nrhs', '34 inputs');
% The row of kinds 2 and 3 may name no channel; kind 3 does not read the column.
module_outputs ('viewing_utility_deriv', 5, d ({2, n + 3, 7}, parts));
module_outputs ('viewing_utility_deriv', 5, d ({3, -1, NaN}, parts));
