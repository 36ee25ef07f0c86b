# Sourced by scripts/test (and by hand for a single test run): starts the blob-storage
# emulator on loopback for the cloud-storage tests and hands its address to them.
#
#   . scripts/azurite/start.sh && zov_start_azurite
#
# exports ZOV_AZURITE_URL (https://127.0.0.1:<port>), ZOV_AZURITE_ACCOUNT,
# ZOV_AZURITE_KEY and ZOV_AZURITE_CA (the PEM file of the throwaway CA that signed
# its certificate), and sets an EXIT trap that stops it. The account and its key are
# made for this run only; nothing is sent beyond loopback (telemetry off).

zov_stop_azurite() {
  zov_end_process "${ZOV_AZURITE_PID:-}"
  ZOV_AZURITE_PID=
  [ -n "${ZOV_AZURITE_DIR:-}" ] && rm -rf "$ZOV_AZURITE_DIR"
  ZOV_AZURITE_DIR=
}

zov_start_azurite() {
  local here bin dir port line
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  . "$here/../peer-process.sh"
  bin="$here/node_modules/.bin/azurite-blob"
  if [ ! -x "$bin" ]; then
    echo "azurite-blob is missing: run scripts/install-deps" >&2
    return 1
  fi
  dir="$(mktemp -d "${TMPDIR:-/tmp}/zov-azurite.XXXXXX")"
  chmod 700 "$dir"
  ZOV_AZURITE_DIR="$dir"
  trap zov_stop_peers EXIT

  # A throwaway CA and a server certificate for 127.0.0.1 that it signs.
  . "$here/../test-ca.sh"
  zov_make_test_certificates "$dir"

  port="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')"
  ZOV_AZURITE_ACCOUNT="zovtest$RANDOM"
  ZOV_AZURITE_KEY="$(openssl rand -base64 64 | tr -d '\n')"
  AZURITE_ACCOUNTS="$ZOV_AZURITE_ACCOUNT:$ZOV_AZURITE_KEY" "$bin" \
    --blobHost 127.0.0.1 --blobPort "$port" \
    --inMemoryPersistence --disableTelemetry \
    --cert "$dir/server.pem" --key "$dir/server-key.pem" >"$dir/azurite.log" 2>&1 &
  ZOV_AZURITE_PID=$!

  for _ in $(seq 1 150); do
    if grep -q "successfully listens" "$dir/azurite.log" 2>/dev/null; then
      line="$(grep "successfully listens" "$dir/azurite.log")"
      break
    fi
    if ! kill -0 "$ZOV_AZURITE_PID" 2>/dev/null; then
      break
    fi
    sleep 0.2
  done
  if [ -z "${line:-}" ]; then
    echo "the blob-storage emulator did not start:" >&2
    cat "$dir/azurite.log" >&2
    zov_stop_azurite
    return 1
  fi
  export ZOV_AZURITE_URL="https://127.0.0.1:$port"
  export ZOV_AZURITE_ACCOUNT ZOV_AZURITE_KEY
  export ZOV_AZURITE_CA="$dir/ca.pem"
}
