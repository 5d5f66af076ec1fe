function out = viewing_utility_parts_ref (varargin)
  % The 14 viewing parts, in a cell, from the vectorised model.
  out = viewing_model_ref (true, varargin{:});
end
