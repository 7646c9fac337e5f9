# What the pages' test (tests/docs.sh), package/verify and tests/machine share, sourced by
# them: a Debian root, and what a release is served from, a registry and a web server on
# 127.0.0.1 at free ports, and their stopping (stop_servers, from the caller's exit trap).
# shellcheck shell=bash
# debian_root OUT LOG SUITE MIRROR [MMDEBSTRAP OPTION...]: Debian's SUITE in OUT (a folder, a
# .tar, or /dev/null where a hook does the work), by mmdebstrap in root mode with the options
# given, from MIRROR (a URL, or `host`: this machine's apt sources); its messages in LOG, or
# shown where LOG is -. Fails, with the end of LOG, where it makes none. Like serve_release,
# run plainly where set -e holds: its failure is the caller's.
debian_root() {
  local out=$1 log=$2 suite=$3 mirror=$4 file sources=() status=0
  shift 4
  if [ "$mirror" = host ]; then
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
      if [ -s "$file" ]; then sources+=("$file"); fi
    done
  else
    sources=("$mirror")
  fi
  # An hour: a hang's bound, not a root's time (a customize hook may build and test in it).
  local make=(timeout 3600 mmdebstrap --quiet --mode=root "$@" "$suite" "$out" "${sources[@]}")
  if [ "$log" = - ]; then
    "${make[@]}" || status=$?
  else
    "${make[@]}" >"$log" 2>&1 || status=$?
  fi
  [ "$status" -ne 0 ] || return 0
  if [ "$log" != - ]; then tail -n 50 "$log"; fi
  if [ "$out" != /dev/null ]; then rm -rf "$out"; fi
  echo "FAIL: mmdebstrap made no Debian $suite root from $mirror (status $status; its messages above)"
  return 1
}
# serve_release STATE [FOLDER]: Debian's registry, its storage under STATE, on a free port of
# 127.0.0.1, in $registry_port; with FOLDER, a web server of it (python3's http.server) in
# $web_port. Each one's pid is added to the array servers; each has answered once it returns.
# Plain HTTP to the registry: the container tools are told in STATE/registries.conf.
serve_release() {
  local state=$1 folder=${2:-} ready
  registry_port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  mkdir -p "$state"
  printf 'version: 0.1\nlog:\n  level: error\n  accesslog:\n    disabled: true\nstorage:\n  filesystem:\n    rootdirectory: %s\nhttp:\n  addr: 127.0.0.1:%s\n' \
    "$state/storage" "$registry_port" >"$state/config.yml"
  printf '[[registry]]\nlocation = "127.0.0.1:%s"\ninsecure = true\n' "$registry_port" >"$state/registries.conf"
  docker-registry serve "$state/config.yml" >"$state/registry.log" 2>&1 &
  servers+=($!)
  web_port=''
  if [ -n "$folder" ]; then
    python3 -u -m http.server --bind 127.0.0.1 --directory "$folder" 0 >"$state/web.log" 2>&1 &
    servers+=($!)
  fi
  for _ in $(seq 50); do
    ready=1
    curl -fsS -o /dev/null "http://127.0.0.1:$registry_port/v2/" 2>/dev/null || ready=''
    if [ -n "$folder" ]; then
      web_port=$(sed -n 's/.* port \([0-9]*\) .*/\1/p' "$state/web.log")
      web_port=${web_port%%$'\n'*}
      [ -n "$web_port" ] || ready=''
    fi
    [ -z "$ready" ] || return 0
    sleep 0.2
  done
  cat "$state/registry.log"
  if [ -n "$folder" ]; then cat "$state/web.log"; fi
  echo "FAIL: the registry or the web server did not start on 127.0.0.1"
  return 1
}
# stop_servers: stops each server serve_release started (the pids in `servers`) and waits for it.
stop_servers() {
  local pid
  for pid in "${servers[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  servers=()
}
