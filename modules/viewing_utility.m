function varargout = viewing_utility (varargin)
error ('viewing_utility:notBuilt', 'viewing_utility is not built');
end
