#!/usr/bin/env bash
# Checks that the changelog's newest entry is the version being built.
# Usage: changelog.sh CHANGELOG VERSION
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$(dirname "$0")/../package/lib.sh"
need dpkg-parsechangelog
newest=$(dpkg-parsechangelog -l "$1" -S Version 2>/dev/null) || newest=
if [ "$newest" != "$2" ]; then
  echo "FAIL: the changelog's newest entry is '${newest:-unreadable}', the project's version is $2"
  exit 1
fi
echo "the changelog's newest entry is $2"
