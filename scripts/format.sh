#!/usr/bin/env bash
# Formats the C++ lines changed since the style was set (the last commit that
# touched .clang-format), committed or not; untouched lines keep their shape.
#   scripts/format.sh           format them in place
#   scripts/format.sh --check   print what differs and fail, changing nothing;
#                               also checks the member names declared on those
#                               lines (scripts/membernames.py: private and
#                               protected data members begin with m_)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "not a git checkout: no changed lines to check"
  exit 0
fi
base=$(git log -n1 --format=%H -- .clang-format)
if [ -z "$base" ]; then
  echo "no committed .clang-format"
  exit 0
fi
if [ "${1:-}" = "--check" ]; then
  status=0
  out=$(git clang-format --diff --extensions cpp,h "$base" -- 2>&1)
  case "$out" in
    diff*)
      printf '%s\n' "$out"
      echo "Changed lines that do not follow .clang-format (scripts/format.sh mends them)."
      status=1 ;;
    *) echo "Changed lines follow .clang-format." ;;
  esac
  if ! python3 scripts/membernames.py --changed-since "$base"; then
    echo "Member names on changed lines that do not follow the rule (scripts/membernames.py)."
    status=1
  fi
  exit $status
fi
git clang-format --extensions cpp,h "$base" --
