% meanutil_fixpoint_blocks: agreement with the vectorised reference, team
% independence, caller errors and the end-of-iteration warnings.
rand ('seed', 21); randn ('seed', 21);

function args = blocked_problem (sizes, gaps, n_draws)
  % Blocks of the given sizes, each followed by gaps(b) rows in no block;
  % choice sets of up to 5 rows inside each block.
  n = sum (sizes) + sum (gaps);
  cs = [(1:n)' + 1, (1:n)'];  % rows in no block: empty ranges
  ar = cs;
  f = 1;
  for b = 1:numel (sizes)
    l = f + sizes(b) - 1;
    ar(f:l, :) = repmat ([f, l], sizes(b), 1);
    set_first = f + 5 * floor ((0:sizes(b) - 1)' / 5);
    cs(f:l, :) = [set_first, min(set_first + 4, l)];
    f = l + 1 + gaps(b);
  end
  ar += 0.4 * (ar > 0);  % integer-valued inputs are truncated: 3.4 stands for 3
  E0 = 0.5 + rand (n, 2);
  f1a = exp (0.3 * randn (n, n_draws)); f1b = 0.5 + rand (n, n_draws);
  f2a = exp (0.3 * randn (n, n_draws)); f2b = 0.5 + rand (n, n_draws);
  base = 1 + rand (n, n_draws);
  w = 0.2 * ones (n, 1);
  obs1 = 0.02 + 0.05 * rand (n, 1);
  obs2 = 0.01 + 0.02 * rand (n, 1);
  args = {E0, f1a, f2a, f1b, f2b, 'unread', base, cs, ar, w, obs1, obs2, {}};
end

% Against the reference: blocks of different sizes, rows in no block.
args = blocked_problem ([7, 23, 1, 12], [0, 3, 2, 4], 30);
E = meanutil_fixpoint_blocks (args{:});
expect_close (E, meanutil_fixpoint_blocks_ref (args{:}), 1e-12, 'blocks vs reference');
uncovered = [31:33, 35:36, 49:52];
assert (isequal (E(uncovered, :), args{1}(uncovered, :)), 'rows in no block keep their start');

% The same result whatever the team: 9000 rows give three chunks of block starts.
args = blocked_problem (30 * ones (1, 300), zeros (1, 300), 8);
E = meanutil_fixpoint_blocks (args{:});
serial = call_with_thread_limit (1, 'meanutil_fixpoint_blocks', 1, args{:});
assert (isequal (serial{1}, E), 'one thread and the default team differ');

% Caller errors, each naming the row at fault.
args = blocked_problem ([6, 6], [0, 0], 4);
bad = args; bad{9}(4, :) = [4, 8];   % a block 4..8 inside block 1..6
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:badBlocks', 'row 4');
bad = args; bad{8}(5, :) = [5, 7];   % choice set of row 5 reaches into block 7..12
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:badBlocks', ...
              'input 8 (choice_set_range): row 5 names rows 5 to 7, outside its block of rows 1 to 6');
bad = args; bad{9}(9, :) = [1, 12];  % aggregate of row 9 reaches back into block 1..6
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:badBlocks', ...
              'input 9 (aggregate_range): row 9');
bad = args; bad{9}(3, :) = [2, 13];
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:indexOutOfRange', 'row 3');
bad = args; bad{8}(2, 1) = NaN;
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:notInteger', 'row 2');
bad = args; bad{10} = ones (11, 1);
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:tooShort', 'input 10');
bad = args; bad{7} = single (bad{7});
expect_error (@() meanutil_fixpoint_blocks (bad{:}), 'meanutil_fixpoint_blocks:notRealDouble', 'input 7');
expect_error (@() meanutil_fixpoint_blocks (args{1:12}), 'meanutil_fixpoint_blocks:nrhs');

% A block that never meets the tolerance (a share above 1 to match) stops at
% the pass cap with a warning; the other block is solved.
args = blocked_problem ([1, 6], [0, 0], 4);
capped = args; capped{11}(1) = 1.001; capped{12}(1) = 1e-6;
E = expect_warning (@() meanutil_fixpoint_blocks (capped{:}), 'meanutil_fixpoint_blocks:notConverged');
msg = lastwarn ();
assert (! isempty (strfind (msg, '1 of 2 blocks stopped after 100000 passes')), msg);
assert (all (isfinite (E(:))));
solved = meanutil_fixpoint_blocks (args{:});
assert (isequal (E(2:7, :), solved(2:7, :)), 'the converging block is unaffected');

% No draws: every mean share is NaN; the iteration ends and says so.
nodraw = args;
for k = [2:5, 7]
  nodraw{k} = zeros (7, 0);
end
E = expect_warning (@() meanutil_fixpoint_blocks (nodraw{:}), 'meanutil_fixpoint_blocks:nonFinite');
assert (all (isnan (E(:, 1))));
