function use_module_folder (dir, others, names)
  % Puts one build folder of the modules on the path in place of the folders
  % in the cell `others`, drops the loaded copies of the modules in `names`,
  % and checks that each now resolves to dir.
  for d = others
    if (! isempty (d{1}) && any (strcmp (d{1}, strsplit (path (), pathsep ()))))
      rmpath (d{1});
    end
  end
  addpath (dir);
  for k = 1:numel (names)
    clear (names{k});
    assert (strcmp (fileparts (which (names{k})), dir), '%s: not loaded from %s', names{k}, dir);
  end
end
