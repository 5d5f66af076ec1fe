function [H, hours_long, weight_long] = hours_by_segment_ref (segment_indicator, time_fraction, cell_weight)
  % Vectorised reference of the weekly hours by segment (finite data: the
  % membership product multiplies every cell's terms by 0 or 1).
  n = rows (segment_indicator);
  G = floor (columns (segment_indicator) / 10);
  nq = floor (columns (time_fraction) / G);
  W = reshape (cell_weight(:, 1:G), n * G, 1);
  member = double (reshape (segment_indicator(:, 1:10 * G) == 1, n * G, 10));
  hours_long = reshape (time_fraction(:, 1:G * nq), n * G, nq) * 168;
  H = (member' * (hours_long .* W)) ./ (member' * W);
  weight_long = repmat (W, 1, nq);
end
