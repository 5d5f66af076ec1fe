function M = range_matrix_ref (ranges, n, weight)
  % The rows(ranges) x n sparse matrix with M(i, k) = weight(k) (1 when no
  % weight is given) for every row k of the range in row i of ranges; a
  % last row below the first is an empty range.
  len = max (ranges(:, 2) - ranges(:, 1) + 1, 0);
  i = repelem ((1:rows (ranges))', len);
  k = ranges(i, 1) + (0:sum (len) - 1)' - repelem (cumsum ([0; len(1:end-1)]), len);
  if (nargin < 3)
    M = sparse (i, k, 1, rows (ranges), n);
  else
    M = sparse (i, k, weight(k), rows (ranges), n);
  end
end
