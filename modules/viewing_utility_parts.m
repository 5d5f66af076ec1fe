function varargout = viewing_utility_parts (varargin)
error ('viewing_utility_parts:notBuilt', 'viewing_utility_parts is not built');
end
