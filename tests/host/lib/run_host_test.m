function run_host_test (script)
  % Runs one host test script; any error fails the test (exit status 1).
  % The script runs in a workspace of its own, so its variables cannot
  % disturb the report.
  [~, test_name] = fileparts (script);
  try
    run_isolated (script);
  catch err
    fprintf (2, 'FAILED %s: %s\n', test_name, err.message);
    for k = 1:numel (err.stack)
      fprintf (2, '  at %s line %d\n', err.stack(k).name, err.stack(k).line);
    end
    exit (1);
  end
  printf ('PASSED %s\n', test_name);
end

function run_isolated (script__)
  run (script__);
end
