# What the checks over several builds share: each build's facts, and the first build of each
# architecture or platform (an index holds one image a platform, a release one package of a
# name). Sourced by those checks.
# shellcheck shell=bash
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
c_locale
# shellcheck source-path=SCRIPTDIR source=../fact.sh
. "$(dirname "${BASH_SOURCE[0]}")/../fact.sh"
# first_per NAME BUILD...: into `chosen`, the first build of each value of the fact NAME,
# leaving out those whose value is '-' (no such package or platform for it).
first_per() {
  local name=$1 build value
  local -A seen=()
  shift
  chosen=()
  for build; do
    value=$(fact "$build" "$name")
    if [ "$value" = - ] || [ -n "${seen[$value]:-}" ]; then
      continue
    fi
    seen[$value]=1
    chosen+=("$build")
  done
}
