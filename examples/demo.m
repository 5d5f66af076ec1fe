% Worked example: one call of each module family on small synthetic data.
% Run with `make demo` (or from Octave with build/oct on the path).
here = fileparts (mfilename ('fullpath'));
addpath (here);
rand ('seed', 7); randn ('seed', 7);

% Demand estimation kernels
demo_fixpoint;
demo_blocks;
demo_viewing;

% Distributor profits
demo_earnings;

% Channel viewing time
demo_viewing_time;

% Bundle-menu viewing
demo_menu;

printf ('demo finished\n');
