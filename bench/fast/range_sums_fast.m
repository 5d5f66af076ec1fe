function [R, of] = range_sums_fast (ranges, n, weight)
  % The distinct ranges of a row_range table as a sparse matrix and, for
  % every row of the table, which of them it holds: for X with n rows,
  % (R * X)(of, :) is the sum of X over each row's range (weighted by
  % weight(k) when given), computed once per distinct range rather than once
  % per row that shares it. A last row below the first is an empty range.
  r = fix (ranges(:, 1:2));
  empty = r(:, 2) < r(:, 1);
  r(empty, :) = repmat ([1 0], nnz (empty), 1);
  [u, ~, of] = unique (r, 'rows');
  if (nargin < 3)
    R = range_matrix_ref (u, n);
  else
    R = range_matrix_ref (u, n, weight);
  end
end
