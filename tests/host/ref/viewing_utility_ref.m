function out = viewing_utility_ref (varargin)
  % The five outputs of viewing_utility, in a cell, from the vectorised model.
  P = viewing_model_ref (false, varargin{:});
  out = {P{7}, P{8}, P{9}, P{10}, ones(size (P{7}))};
end
