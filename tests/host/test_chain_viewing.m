% The profit modules feed the viewing-time modules as a caller wires them:
% itemized_earnings_focal's shares and purchase entries go unchanged into
% itemized_viewing_focal with the same focal channel; pick_earnings' shares
% (row, product, slot) are permuted to (row, slot, product) and the firm
% columns of pick_membership become the purchase factors of pick_viewing.
addpath (fullfile (fileparts (mfilename ('fullpath')), 'ref'));
rand ('seed', 41); randn ('seed', 41);

n_a = 60; n_b = 45; n_ch = 12; focal = 5;
carriage = double (rand (n_ch, 4) < 0.8);
carriage(9, :) = 0;            % channel 9: carried by no distributor
carriage(focal, :) = 1;
vw_a = rand (n_a, n_ch + 1); vw_b = rand (n_b, n_ch + 1);
w = [0.45; 0.55];

% --- itemized with a focal channel ---------------------------------------
price = @() [0.6 * rand(n_ch, 1); 2 + rand()];
[~, ~, shares_a, shares_b, purchase_a, purchase_b] = itemized_earnings_focal ( ...
    2, price (), price (), price (), price (), carriage, -0.5 - rand (n_a, 1), ...
    randn (n_a, n_ch), -0.5 - rand (n_b, 1), randn (n_b, n_ch), 0.3 * rand (n_ch, 4), ...
    1.3, 4, w, 1, randn (4, 1), 0.5 + rand (n_a, 1), focal);
t = itemized_viewing_focal (vw_b, vw_a, purchase_b, purchase_a, shares_b, shares_a, [], ...
                            w, carriage, focal);
want = itemized_viewing_focal_ref (vw_b, vw_a, purchase_b, purchase_a, shares_b, ...
                                   shares_a, [], w, carriage, focal);
expect_close (t, want, 1e-12, 'itemized chain');
assert (all (isfinite (t)) && all (t >= 0), 'itemized chain: finite viewing times');

assert (t(9) == 0, 'itemized chain: a channel nobody carries is not viewed');
% Every row holds the focal channel in product 2 wherever it is carried, so
% the focal channel is viewed even by rows that would not buy it.
assert (t(focal) > 0, 'itemized chain: the focal channel is viewed');

% --- pick ---------------------------------------------------------------
lists = randi (n_ch, n_a, 15, 4);
membership = zeros (n_a, n_ch, 4);
for f = 1:4
  for k = 1:15
    membership(sub2ind (size (membership), (1:n_a)', lists(:, k, f), f * ones (n_a, 1))) = 1;
  end
end
[~, ~, pick_shares_a, pick_shares_b] = pick_earnings ( ...
    4, [1.2; 2.5], [1.1; 2.2], [1.4; 2.8], [0.9; 2.0], carriage, -0.5 - rand (n_a, 1), ...
    0.1 * randn (n_a, n_ch), -0.5 - rand (n_b, 1), 0.1 * randn (n_b, n_ch), ...
    0.05 * rand (n_ch, 4), 1.6, randn (4, 1), w, 1, lists, membership);
assert (isequal (size (pick_shares_a), [n_a 2 3]), 'pick shares are (row, product, slot)');
% The caller's wiring: (row, slot, product) shares, and the membership
% columns of each population's firm set (rows of B are the first n_b rows).
shares_a = permute (pick_shares_a, [1 3 2]);
shares_b = permute (pick_shares_b, [1 3 2]);
purchase_a = membership(:, :, [1 3 4]);
purchase_b = membership(1:n_b, :, [2 3 4]);
t = pick_viewing (vw_b, vw_a, purchase_b, purchase_a, shares_b, shares_a, [], w, carriage);
want = pick_viewing_ref (vw_b, vw_a, purchase_b, purchase_a, shares_b, shares_a, [], w, carriage);
expect_close (t, want, 1e-12, 'pick chain');
assert (all (isfinite (t)) && t(9) == 0, 'pick chain: a channel nobody carries is not viewed');
% Without the swap the shares of (product 2, slot 1) and (product 1, slot 2)
% trade places, and the result changes.
unswapped = pick_viewing (vw_b, vw_a, purchase_b, purchase_a, pick_shares_b, pick_shares_a, ...
                          [], w, carriage);
assert (! isequal (unswapped, t), 'pick chain: the swap of the share dimensions matters');
