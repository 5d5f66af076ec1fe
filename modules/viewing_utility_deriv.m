function varargout = viewing_utility_deriv (varargin)
error ('viewing_utility_deriv:notBuilt', 'viewing_utility_deriv is not built');
end
