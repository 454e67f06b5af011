#!/usr/bin/env bash
# Formats every C++ file of the tree with .clang-format.
#   scripts/format.sh           format them in place
#   scripts/format.sh --check   print the files that differ and fail, changing
#                               nothing; also checks the member names of
#                               every file:
#                               private and protected data members begin with m_
#                               (scripts/membernames.py)
# The fixtures of the build's own checks (tests/cmake) keep their shape: their
# line numbers are what those checks assert.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: no files to check"
  exit 0
fi
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' | grep -v '^tests/cmake/' |
  while read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done)
if [ "${1:-}" = "--check" ]; then
  status=0
  if ! printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror 2>/tmp/format.$$; then
    grep -o '^[^:]*\.\(cpp\|h\):' /tmp/format.$$ | sort -u | sed 's/:$//'
    echo "Files that do not follow .clang-format (scripts/format.sh mends them)."
    status=1
  else
    echo "Every file follows .clang-format."
  fi
  rm -f /tmp/format.$$
  if ! python3 scripts/membernames.py "${files[@]}"; then
    echo "Member names that do not follow the rule (scripts/membernames.py)."
    status=1
  fi
  exit $status
fi
printf '%s\0' "${files[@]}" | xargs -0 -n 64 -P "$(nproc)" clang-format -i
