function c = sbs_meanutil_fixpoint_blocks ()
  % meanutil_fixpoint_blocks on the problem of fixpoint_bench_problem (its choice
  % sets are also the blocks) against fast vectorised Octave code (bench/fast).
  args = fixpoint_bench_problem ();
  c.name = 'meanutil_fixpoint_blocks';
  c.rounds = 5;
  c.out_sizes = [rows(args{1}), 2, 1, 1];
  c.call = @() meanutil_fixpoint_blocks (args{:});
  c.reference = @() meanutil_fixpoint_blocks_fast (args{:});
end
