% hours_by_segment: agreement with the vectorised reference, membership only
% at exactly 1.0, unread columns, empty dimensions, team independence and
% caller errors.
rand ('seed', 9);

% 25 columns in input 1 give 2 cell columns (columns 21-25 unread); 15
% columns in input 2 then give 7 items (column 15 unread). Membership values
% other than exactly 1.0 leave a cell out; segment 4 has no cell.
n = 500;
codes = [0, 1, 2, 0.5, NaN, 1 + eps];
ind = codes(randi (numel (codes), n, 25));
ind(:, 7:8) = 0;
tf = rand (n, 15);
cw = rand (n, 2);
[H, hl, wl] = hours_by_segment (ind, tf, cw);
[H_ref, hl_ref, wl_ref] = hours_by_segment_ref (ind, tf, cw);
assert (isequal (size (H), [10, 7]) && isequal (size (hl), [2 * n, 7]));
expect_close (H, H_ref, 1e-12, 'segment means');
assert (all (isnan (H(4, :))), 'a segment without cells gives NaN');
assert (isequal (hl, hl_ref) && isequal (wl, wl_ref), 'long tables');
unread = ind; unread(:, 21:25) = 1; unread_tf = tf; unread_tf(:, 15) = NaN;
assert (isequaln (hours_by_segment (unread, unread_tf, cw), H), 'unread columns');

% No rows: NaN means, long tables with no rows; too few columns in input 2
% for one item: no columns.
[H, hl, wl] = hours_by_segment (zeros (0, 30), zeros (0, 6), zeros (0, 3));
assert (isequal (size (H), [10, 2]) && all (isnan (H(:))) && isequal (size (hl), [0, 2]));
[H, hl] = hours_by_segment (ones (3, 30), ones (3, 2), ones (3, 3));
assert (isequal (size (H), [10, 0]) && isequal (size (hl), [9, 0]));

% The same result whatever the team: 9000 rows give three chunks.
n = 9000;
ind = double (rand (n, 30) < 0.3); tf = rand (n, 3 * 5); cw = rand (n, 3);
out = cell (1, 3);
[out{:}] = hours_by_segment (ind, tf, cw);
serial = call_with_thread_limit (1, 'hours_by_segment', 3, ind, tf, cw);
assert (isequaln (serial, out), 'one thread and the default team differ');

% Caller errors.
expect_error (@() hours_by_segment (ones (4, 9), ones (4, 2), ones (4, 1)), ...
              'hours_by_segment:tooShort', 'input 1 (segment_indicator): must have at least 10 columns');
expect_error (@() hours_by_segment (ones (4, 20), ones (3, 4), ones (4, 2)), ...
              'hours_by_segment:tooShort', 'input 2 (time_fraction)');
expect_error (@() hours_by_segment (ones (4, 20), ones (4, 4), ones (4, 1)), ...
              'hours_by_segment:tooShort', 'input 3 (cell_weight)');
expect_error (@() hours_by_segment (true (4, 20), ones (4, 4), ones (4, 2)), ...
              'hours_by_segment:notRealDouble', 'input 1');
expect_error (@() hours_by_segment (ones (4, 20), ones (4, 4)), 'hours_by_segment:nrhs');
