% The blocked fixed point on the market of demo_fixpoint: its aggregation
% blocks are the three choice sets, each solved to its own test on a team of
% threads; column 1 agrees with meanutil_fixpoint to within the tolerance of
% the iteration. Then the draw-averaged share derivatives at the solution.
E_blocks = meanutil_fixpoint_blocks (ones (n_rows, 2), f1a, f2a, f1b, f2b, [], base, ...
                                     choice_set_range, aggregate_range, aggregate_weight, ...
                                     observed_share_1, observed_share_2, []);
u1 = f1a .* f1b .* E_blocks(:, 1); u2 = f2a .* f2b .* E_blocks(:, 2);
set_sum = kron (eye (3), ones (4)) * u1;
s1 = u1 ./ (base + u2 + set_sum);
printf ('meanutil_fixpoint_blocks: largest relative difference from meanutil_fixpoint in column 1: %.1e;\n', ...
        max (abs (E_blocks(:, 1) - E(:, 1)) ./ E(:, 1)));
printf ('  largest |simulated - observed| share 1: %.2e\n', ...
        max (abs (mean (s1, 2) - observed_share_1)));

% Share derivatives over the choice sets, with the draw factor f1a scaled by
% -0.5: 3 sets of 4 rows fill 3 blocks of 4 x 4 entries.
[P, Q] = share_derivs (-0.5, f1a, s1, choice_set_range, []);
off = P(logical (kron (eye (3), ones (4)) - eye (12)));
printf ('share_derivs: %d of %d entries filled; mean diagonal %.3e, mean off-diagonal %.3e\n', ...
        nnz (P), numel (P), mean (diag (P)), mean (off));
