#!/usr/bin/env bash
# Renders the manual page and fails on any warning from the formatter.
# Usage: manual.sh PAGE
set -euo pipefail
shopt -s inherit_errexit
if ! command -v groff >/dev/null; then
  echo "groff not found: the manual page is not checked"
  exit 77
fi
warnings=$(groff -man -ww -z "$1" 2>&1) || {
  printf '%s\n' "$warnings"
  exit 1
}
if [ -n "$warnings" ]; then
  printf '%s\n' "$warnings"
  exit 1
fi
echo "the manual page renders without warnings"
