# fact BUILD NAME: the fact NAME of the build in the folder BUILD, as the build wrote it into
# BUILD/package/facts (one NAME=VALUE a line; package/CMakeLists.txt says what each is). The
# one way every script learns what a build is and made. A build without facts, or a fact it
# does not have, fails the caller's command substitution, with the reason on stderr.
# Sourced, by bash and sh alike.
# shellcheck shell=sh
fact() {
  if [ ! -f "$1/package/facts" ]; then
    echo "$1 has no package/facts: not a configured build folder (cmake -S SOURCE -B $1 -G Ninja makes one)" >&2
    return 2
  fi
  awk -v name="$2" 'index($0, name "=") == 1 { print substr($0, length(name) + 2); found = 1 }
    END { exit !found }' "$1/package/facts" ||
    {
      echo "$1/package/facts has no fact $2" >&2
      return 2
    }
}
