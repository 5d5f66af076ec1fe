function c = sbs_meanutil_fixpoint ()
  % meanutil_fixpoint on the problem of fixpoint_bench_problem against its
  % vectorised reference.
  args = fixpoint_bench_problem ();
  c.name = 'meanutil_fixpoint';
  c.rounds = 5;
  c.call = @() meanutil_fixpoint (args{:});
  c.reference = @() meanutil_fixpoint_ref (args{[1:5, 7:12]});
end
