function c = sbs_meanutil_fixpoint ()
  % meanutil_fixpoint on the problem of fixpoint_bench_problem against
  % fast vectorised Octave code (bench/fast).
  args = fixpoint_bench_problem ();
  c.name = 'meanutil_fixpoint';
  c.rounds = 5;
  c.out_sizes = [rows(args{1}), 2, 1, 1];
  c.call = @() meanutil_fixpoint (args{:});
  c.reference = @() meanutil_fixpoint_fast (args{[1:5, 7:12]});
end
