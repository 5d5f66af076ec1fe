function in = viewing_problem_ref (n, H, nm, seed)
  % A random valid viewing problem (the 17 viewing inputs, in a cell) of n
  % channels, H households and nm markets. Tastes are positive, so time
  % shares lie in [0, 1]; attributes 1 and 3 are 0/1 codes.
  rand ('state', seed); randn ('state', seed);
  attributes = rand (210, 110, H, 7);
  attributes(:, :, :, [1 3]) = double (attributes(:, :, :, [1 3]) > 0.5);
  in = {0.2 * rand(n, 7), zeros(1, H), 0.5 + rand(n, 1), rand(n, 8), ...
        eye(n) + 0.1 * randn(n), attributes, rand(n, H, nm), randn(n, H, nm), ...
        [], [], 0.5 + rand(nm, n), 0.5 + rand(11, max (n - 1, 0)), [], ...
        randi(210, nm, 1), randi(110, nm, 1), randi([1997 2007], nm, 1), 0.05};
end
