#!/usr/bin/env bash
# Checks that the changelog's newest entry is the version being built.
# Usage: changelog.sh CHANGELOG VERSION
set -euo pipefail
shopt -s inherit_errexit
newest=$(sed -n '1s/^quorvane (\([^)]*\)) .*/\1/p' "$1")
if [ "$newest" != "$2" ]; then
  echo "FAIL: the changelog's newest entry is '${newest:-unreadable}', the project's version is $2"
  exit 1
fi
echo "the changelog's newest entry is $2"
