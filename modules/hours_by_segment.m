function [segment_mean_hours, hours_long, weight_long] = hours_by_segment (segment_indicator, time_fraction, cell_weight)
% HOURS_BY_SEGMENT  Weighted weekly hours by segment, and the long tables.
%
%   [H, hours_long, weight_long] = hours_by_segment (segment_indicator,
%                                                    time_fraction, cell_weight)
%
%   The data are cells (i, g): n_cell_rows rows i by G = n_cell_columns cell
%   columns g, where G = floor (columns of input 1 / 10) and n_items =
%   floor (columns of input 2 / G); further columns are not read. Cell (i, g)
%   belongs to segment k = 1..10 when segment_indicator(i, g + (k-1)*G) is
%   exactly 1.0 (any other value, NaN included, means it does not); a cell may
%   belong to several segments. With t(i,g,q) = time_fraction(i, g + (q-1)*G)
%   and w(i,g) = cell_weight(i,g):
%     H(k,q) = sum over the cells of k of 168 t(i,g,q) w(i,g)
%              / sum over the cells of k of w(i,g)
%   A segment without cells gives NaN in its row of H.
%
%   Inputs:
%     1  segment_indicator  n_cell_rows x (10 G)        membership, one block of
%                                                      G columns per segment
%     2  time_fraction      n_cell_rows x (G n_items)   fraction of the week,
%                                                      one block of G columns per item
%     3  cell_weight        n_cell_rows x G             weight of each cell
%
%   Outputs (rows of the long tables list the cells cell column by cell
%   column: row (g-1)*n_cell_rows + i is cell (i, g)):
%     1  segment_mean_hours  10 x n_items                 H
%     2  hours_long          (n_cell_rows G) x n_items    168 t(i,g,q)
%     3  weight_long         (n_cell_rows G) x n_items    w(i,g), in every column
%
%   Errors (identifier hours_by_segment:<reason>): nrhs, nlhs, notRealDouble,
%   tooShort (input 1 with fewer than 10 columns, or an input holding fewer
%   values than its shape above), outOfMemory,
%   unsupportedCpu (built for instructions this processor lacks).
error ('hours_by_segment:notBuilt', 'hours_by_segment is not built: run "make" in the project folder and add build/oct (Octave) or build/mex (MATLAB) to the path');
end
