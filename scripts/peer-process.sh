# Sourced by the peers' start scripts: how a peer started for a run is ended.

# Ends one peer by its PID: TERM, then KILL after two seconds (a peer has been seen
# to outlive TERM), and reaps it.
zov_end_process() {
  local pid="${1:-}"
  if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
    return 0
  fi
  kill -TERM "$pid" 2>/dev/null || true
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# The EXIT trap of every start script: stops each peer this shell started, in
# whichever order they were started.
zov_stop_peers() {
  if declare -F zov_stop_oidc >/dev/null; then
    zov_stop_oidc
  fi
  if declare -F zov_stop_azurite >/dev/null; then
    zov_stop_azurite
  fi
  if declare -F zov_stop_keyring >/dev/null; then
    zov_stop_keyring
  fi
}
