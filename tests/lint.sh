#!/usr/bin/env bash
# Style and static analysis over the project's own files: clang-format on the C++ sources,
# every shell script checked by shellcheck (all its checks, less those .shellcheckrc leaves
# out, and why) and laid out as shfmt lays it out (.editorconfig), and clang-tidy (configured
# in .clang-tidy) on every C++ translation unit of a build, with the flags it was compiled with.
# Usage: lint.sh format|shell|shfmt SOURCE  or  lint.sh tidy SOURCE BUILD COMPILER_ID
set -euo pipefail
shopt -s inherit_errexit
# Lists are read from pipes that end in this shell (lastpipe), never from a process
# substitution, whose /dev/fd name bash may close before it is opened (see elf.sh).
shopt -s lastpipe
kind=$1 source=$2
# The project's own files, never a build's, wherever the build folder is (see files.sh).
listed=$(bash "$(dirname "$0")/files.sh" "$source") || {
  echo "FAIL: cannot list the project's files in $source"
  exit 1
}
# need and skip: package/lib.sh.
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$(dirname "$0")/../package/lib.sh"
cd "$source"
# The shell scripts among them: named .sh, or starting with a line that runs sh or bash.
scripts() {
  local file first
  while IFS= read -r file; do
    # A file git still lists but that is gone, or one without a newline, reads as it can.
    first=''
    IFS= read -r first <"$file" 2>/dev/null || true
    if [[ $file == *.sh ]] || [[ $first =~ ^\#!.*(/|env\ )(ba)?sh$ ]]; then
      echo "$file"
    fi
  done <<<"$listed"
}
case $kind in
  format)
    need clang-format
    grep -E '\.(cpp|h)$' <<<"$listed" | mapfile -t sources
    clang-format --dry-run --Werror "${sources[@]}" || exit 1
    echo "${#sources[@]} C++ files formatted as .clang-format says"
    ;;
  shell)
    need shellcheck
    scripts | mapfile -t scripts
    shellcheck -x "${scripts[@]}" || exit 1
    echo "shellcheck (.shellcheckrc: all checks but those it says why not) has nothing to say of ${scripts[*]}"
    ;;
  shfmt)
    need shfmt
    scripts | mapfile -t scripts
    # shfmt takes its options from .editorconfig.
    shfmt -d "${scripts[@]}" ||
      {
        echo "FAIL: not laid out as shfmt -w lays them out (.editorconfig)"
        exit 1
      }
    echo "${#scripts[@]} shell scripts laid out as shfmt and .editorconfig say"
    ;;
  tidy)
    build=$3 compiler=$4
    # A record that only one LLVM release builds (its llvm fact) targets what only that
    # release's clang-tidy parses: Debian's clang-tidy-N, run as its run-clang-tidy-N.
    # shellcheck source-path=SCRIPTDIR source=../package/fact.sh
    . "$(dirname "$0")/../package/fact.sh"
    llvm=$(fact "$build" llvm)
    tidy=(run-clang-tidy)
    if [ -n "$llvm" ]; then
      tidy=("run-clang-tidy-$llvm" -clang-tidy-binary "clang-tidy-$llvm")
    fi
    need "${tidy[0]}"
    # The compile commands must be clang's: clang-tidy parses them as clang would.
    [ "$compiler" = Clang ] ||
      skip "a $compiler build: clang-tidy reads clang++'s compile commands (configure with clang++)"
    [ -f "$build/compile_commands.json" ] || {
      echo "no $build/compile_commands.json"
      exit 1
    }
    # Assembly files are no C++: only the .cpp files. A packager's flags may hold options
    # clang ignores (-ffat-lto-objects): about the flags, not the code, so not reported.
    "${tidy[@]}" -quiet -j 4 -p "$build" -extra-arg=-Wno-ignored-optimization-argument \
      -extra-arg=-Wno-unused-command-line-argument '\.cpp$' >"$build/tidy.log" 2>&1 || {
      cat "$build/tidy.log"
      exit 1
    }
    units=$(grep -c '"file": ".*\.cpp"' "$build/compile_commands.json")
    echo "clang-tidy has nothing to say of $units C++ translation units"
    ;;
  *)
    echo "usage: $0 format|shell|shfmt|tidy SOURCE [BUILD COMPILER_ID]" >&2
    exit 2
    ;;
esac
