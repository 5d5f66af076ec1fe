#!/usr/bin/env bash
# Every code name that docs/notation.md gives (the words inside its
# backticks) must exist in the C++ sources, so that the page cannot drift
# from the code. Prints each missing name; fails if there is one.
set -euo pipefail
root=${1:-$(dirname "$0")/../..}
cd "$root"
dirs=(common demand earnings channel_viewing menu_viewing modules)
missing=0
checked=0
while read -r name; do
  # model symbols written as code suffixes (`_a`) and bare numbers are not names
  [[ $name =~ ^[A-Za-z][A-Za-z0-9_]*$ ]] || continue
  checked=$((checked + 1))
  if ! grep -rqw --include='*.cpp' --include='*.hpp' -e "$name" "${dirs[@]}"; then
    echo "docs/notation.md names \`$name\`, which no source file defines or uses"
    missing=$((missing + 1))
  fi
done < <(grep -o '`[^`]*`' docs/notation.md | tr -d '`' | tr '/ ,()' '\n\n\n\n\n' | sort -u)
echo "$checked code names checked, $missing missing"
[ "$missing" -eq 0 ]
