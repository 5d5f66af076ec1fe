% The fast vectorised Octave code that the side-by-side benchmark times
% (bench/fast) agrees with the test references on small problems, odd ranges
% and edge cases included, so that the benchmark's ratios compare the
% modules with code that computes the same thing.
addpath (fullfile (fileparts (mfilename ('fullpath')), '..', '..', 'bench', 'fast'));
rand ('seed', 31); randn ('seed', 31);

function expect_same_outputs (f_fast, f_ref, n_out, args, rtol, label)
  got = cell (1, n_out); want = cell (1, n_out);
  [got{:}] = f_fast (args{:});
  [want{:}] = f_ref (args{:});
  for k = 1:n_out
    expect_close (got{k}, want{k}, rtol, sprintf ('%s, output %d', label, k));
  end
end

% Choice sets of 10 rows with odd ranges: (2, 4) for row 3, (i, i), a range
% that misses its own row, an empty range, truncated bounds.
n = 73; nd = 12;
first = 10 * floor ((0:n - 1)' / 10) + 1;
cs = [first, min(first + 9, n)];
cs(3, :) = [2, 4];
cs(20, :) = [20, 20];
cs(21, :) = [30, 35];
cs(22, :) = [9, 8];
cs(40, :) = [31.9, 45.2];

% share_derivs: with draws, and without (NaN inside the ranges).
x = randn (n, nd); s = 0.04 * rand (n, nd);
expect_same_outputs (@share_derivs_fast, @share_derivs_ref, 2, {[0.8, 9], x, s, cs, []}, 1e-12, ...
                     'share_derivs');
expect_same_outputs (@share_derivs_fast, @share_derivs_ref, 2, ...
                     {1, zeros(4, 0), zeros(4, 0), [1 2; 1 2; 3 4; 5 4], []}, 0, 'share_derivs, no draws');

% meanutil_fixpoint: the odd choice sets, aggregates of different sizes with
% an empty one, weights; the same passes.
ag = [first, min(first + 9, n)];
ag(1:10, :) = repmat ([1, 5], 10, 1);
ag(50, :) = [51, 50];
E0 = 0.5 + rand (n, 2);
f = @() exp (0.3 * randn (n, nd)); g = @() 0.5 + rand (n, nd);
fix_args = {E0, f(), f(), g(), g(), 1 + rand(n, nd), cs, ag, 0.5 + rand(n, 1), ...
            0.02 + 0.05 * rand(n, 1), 0.01 + 0.05 * rand(n, 1)};
[E, passes] = meanutil_fixpoint_fast (fix_args{:});
[E_ref, passes_ref] = meanutil_fixpoint_ref (fix_args{:});
expect_close (E, E_ref, 1e-12, 'meanutil_fixpoint');
assert (passes == passes_ref, 'meanutil_fixpoint: %d passes, the reference %d', passes, passes_ref);

% meanutil_fixpoint_blocks: blocks of 8, 20 and 1 rows and rows in no block
% (empty ranges), choice sets of up to 5 rows inside each block.
sizes = [8, 20, 1]; gaps = [2, 0, 3];
nb_rows = sum (sizes) + sum (gaps);
bcs = [(1:nb_rows)' + 1, (1:nb_rows)'];
bar = bcs;
f0 = 1;
for b = 1:numel (sizes)
  l = f0 + sizes(b) - 1;
  bar(f0:l, :) = repmat ([f0, l], sizes(b), 1);
  set_first = f0 + 5 * floor ((0:sizes(b) - 1)' / 5);
  bcs(f0:l, :) = [set_first, min(set_first + 4, l)];
  f0 = l + 1 + gaps(b);
end
f = @() exp (0.3 * randn (nb_rows, nd)); g = @() 0.5 + rand (nb_rows, nd);
blk_args = {0.5 + rand(nb_rows, 2), f(), f(), g(), g(), [], 1 + rand(nb_rows, nd), bcs, bar + 0.4, ...
            0.2 * ones(nb_rows, 1), 0.02 + 0.05 * rand(nb_rows, 1), 0.01 + 0.02 * rand(nb_rows, 1), []};
expect_close (meanutil_fixpoint_blocks_fast (blk_args{:}), meanutil_fixpoint_blocks_ref (blk_args{:}), ...
              1e-12, 'meanutil_fixpoint_blocks');

% The channel viewing modules: 6 channels, populations of different sizes,
% the focal channel inside, at the edge and outside the channels.
n_ch = 6; n_a = 40; n_b = 25;
vw = @(n) rand (n, n_ch + 1);
pur = @(n) double (rand (n, n_ch, 3) < 0.6);
sh = @(n, p) rand (n, 3, p) / (3 * p);
carriage = double (rand (n_ch, 4) < 0.8); carriage(2, :) = 0.5;
pick_args = {vw(n_b), vw(n_a), pur(n_b), pur(n_a), sh(n_b, 2), sh(n_a, 2), [], [0.6 0.4], carriage};
expect_close (pick_viewing_fast (pick_args{:}), pick_viewing_ref (pick_args{:}), 1e-12, 'pick_viewing');
for K = [3, n_ch, 0, n_ch + 1, 2.7]
  a = [pick_args, {K}];
  expect_close (itemized_viewing_focal_fast (a{:}), itemized_viewing_focal_ref (a{:}), 1e-12, ...
                sprintf ('itemized_viewing_focal, focal %g', K));
end
item_args = {vw(n_b), vw(n_a), pur(n_b), pur(n_a), sh(n_b, 1), sh(n_a, 1), [], [0.6 0.4]};
expect_close (itemized_viewing_fast (item_args{:}), itemized_viewing_ref (item_args{:}), 1e-12, ...
              'itemized_viewing');

% menu_viewing: bundles that leave channels out, no shares for A (NaN), no
% bundles (zeros).
n_bundles = 7; n_ch = 49;
B = double (rand (n_bundles, n_ch) < 0.6) .* (0.5 + rand (n_bundles, n_ch));
menu_args = {rand(n_ch, 4), rand(n_a, n_bundles, 3) / 30, rand(n_b, n_bundles, 3) / 30, ...
             rand(n_a, 50), rand(n_b, 50), [], B, []};
expect_same_outputs (@menu_viewing_fast, @menu_viewing_ref, 2, menu_args, 1e-12, 'menu_viewing');
a = menu_args; a{2} = [];
expect_same_outputs (@menu_viewing_fast, @menu_viewing_ref, 2, a, 1e-12, 'menu_viewing, no shares for A');
a = menu_args; a{7} = zeros (0, n_ch);
expect_same_outputs (@menu_viewing_fast, @menu_viewing_ref, 2, a, 0, 'menu_viewing, no bundles');

% viewing_utility: markets in several blocks and a partial last block.
in = viewing_problem_ref (5, 3, 230, 41);
got = viewing_utility_fast (in{:});
want = viewing_utility_ref (in{:});
for k = 1:5
  expect_close (got{k}, want{k}, 1e-12, sprintf ('viewing_utility, output %d', k));
end

% itemized_earnings_focal: populations of different sizes, focal channels
% inside and at the edge, fee revenue off, another regime.
n_k = 9; n_a = 30; n_b = 22;
price = @() [0.6 * rand(n_k, 1); 2 + rand()];
T = double (rand (n_k, 4) < 0.8); T(2, :) = 0;
earn_args = {3, price(), price(), price(), price(), T, -0.5 - rand(n_a, 1), randn(n_a, n_k), ...
             -0.5 - rand(n_b, 1), randn(n_b, n_k), 0.3 * rand(n_k, 4), 1.3, 4, [0.45; 0.55], 1, ...
             randn(4, 1), 0.5 + rand(n_a, 1), 4};
for change = {{18, 1}, {18, n_k}, {18, 2}, {15, 0}, {13, 1}}
  a = earn_args; a{change{1}{1}} = change{1}{2};
  expect_same_outputs (@itemized_earnings_focal_fast, @itemized_earnings_focal_ref, 7, a, 1e-12, ...
                       sprintf ('itemized_earnings_focal, input %d = %g', change{1}{:}));
end
