# What the pages' test (tests/docs.sh) and package/verify share, sourced by both: a Debian 12
# root made from this machine's apt sources, and what a release is served from, a registry and
# a web server on 127.0.0.1 at free ports. The caller stops what serve_release started: kill
# and wait for each pid in its `servers` array, as its exit trap does.
# shellcheck shell=bash
# debian_root OUT LOG [MMDEBSTRAP OPTION...]: Debian 12 in OUT (a folder, or a .tar), from
# this machine's apt sources, by mmdebstrap in root mode with the options given; its messages in
# LOG. Fails, with the end of LOG, where it makes none. Like serve_release, run plainly where
# set -e holds: its failure is the caller's.
debian_root() {
  local out=$1 log=$2 file sources=()
  shift 2
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
    if [ -s "$file" ]; then sources+=("$file"); fi
  done
  timeout 1800 mmdebstrap --quiet --mode=root "$@" bookworm "$out" "${sources[@]}" >"$log" 2>&1 || {
    tail -n 50 "$log"
    rm -rf "$out"
    echo "FAIL: mmdebstrap made no Debian 12 root (the end of its log above)"
    return 1
  }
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
