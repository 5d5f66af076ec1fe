function out = viewing_utility_fast (varargin)
  % The five outputs of viewing_utility, in a cell, as fast vectorised
  % Octave code: the vectorised viewing model run on blocks of markets, so
  % that its working arrays stay small (in cache, no fresh pages per step).
  in = varargin;
  n = rows (in{1}); H = columns (in{2}); nm = rows (in{15});
  block = 100;
  out = {zeros(nm, H), zeros(nm, H), zeros(n, H, nm), zeros(n, H, nm), ones(nm, H)};
  for m0 = 1:block:nm
    b = m0:min (nm, m0 + block - 1);
    part = in;
    part{7} = in{7}(1:n, 1:H, b);
    part{8} = in{8}(1:n, 1:H, b);
    part{11} = in{11}(b, :);
    part{14} = in{14}(b);
    part{15} = in{15}(b);
    part{16} = in{16}(b);
    P = viewing_model_ref (false, part{:});
    out{1}(b, :) = P{7};
    out{2}(b, :) = P{8};
    out{3}(:, :, b) = P{9};
    out{4}(:, :, b) = P{10};
  end
end
