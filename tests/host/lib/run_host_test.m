function run_host_test (script)
  % Runs one host test script; any error fails the test (exit status 1).
  [~, name] = fileparts (script);
  try
    run (script);
  catch err
    fprintf (2, 'FAILED %s: %s\n', name, err.message);
    for k = 1:numel (err.stack)
      fprintf (2, '  at %s line %d\n', err.stack(k).name, err.stack(k).line);
    end
    exit (1);
  end
  printf ('PASSED %s\n', name);
end
