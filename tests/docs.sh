#!/usr/bin/env bash
# Every command the given pages show runs as a newcomer would type it: each page's `sh`
# blocks in order, in a fresh copy of the source, as one shell script that stops at the
# first failure. An `apt-get install` line is not run but must name only packages the
# README's own lines install (which CI installs first); a block after a line
# `<!-- checked by: COMMAND -->` is not run either, for COMMAND, which CI runs, checks it.
# Usage: docs.sh SOURCE PAGE   (PAGE relative to SOURCE)
set -euo pipefail
source=$1 page=$2
# As CI builds: dated by the last commit, wherever the copy is.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
  export SOURCE_DATE_EPOCH
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readme_packages=$(sed -n 's/^apt-get update && apt-get install -y //p' "$source/README.md" | tr ' ' '\n')
script=$work/script checked='' in_block='' failures=0
printf 'set -euo pipefail\n' >"$script"
while IFS= read -r text; do
  if [ -z "$in_block" ]; then
    case $text in
      '<!-- checked by: '*' -->') checked=${text#<!-- checked by: } checked=${checked% -->} ;;
      '```sh') in_block=1 ;;
      '```'*) checked='' ;;
    esac
    continue
  fi
  if [ "$text" = '```' ]; then
    in_block='' checked=''
    continue
  fi
  if [ -n "$checked" ]; then
    continue
  fi
  if [[ $text == 'apt-get update && apt-get install -y '* ]]; then
    for package in ${text#apt-get update && apt-get install -y }; do
      grep -qxF "$package" <<<"$readme_packages" ||
        { echo "FAIL: $page installs $package, which no apt-get line of the README names"; failures=$((failures + 1)); }
    done
    continue
  fi
  printf 'printf "\\n$ %%s\\n" %q\n%s\n' "$text" "$text" >>"$script"
done <"$source/$page"
# The checked blocks' commands must be CI's own.
{ grep -o '<!-- checked by: .* -->' "$source/$page" || true; } | sed 's/<!-- checked by: \(.*\) -->/\1/' | sort -u |
  while IFS= read -r command; do
    grep -qF -- "$command" "$source/.ci/run" || { echo "FAIL: $page: CI runs no $command"; exit 1; }
  done || failures=$((failures + 1))
mkdir "$work/src"
bash "$(dirname "$0")/files.sh" "$source" | tar -C "$source" --verbatim-files-from -T - -cf - |
  tar -xf - -C "$work/src"
(cd "$work/src" && bash "$script") || { echo "FAIL: a command $page shows failed"; failures=$((failures + 1)); }
[ "$failures" -eq 0 ] && echo "every command $page shows ran"
