# Sourced by scripts/test (and by hand for a single test run): starts the OpenID
# Connect provider on loopback for the sign-in tests and hands its address to them.
#
#   . scripts/oidc/start.sh && zov_start_oidc
#
# exports ZOV_OIDC_ISSUER (https://127.0.0.1:<port>), ZOV_OIDC_CLIENT_ID,
# ZOV_OIDC_REDIRECT_URI (the deep link the provider redirects to),
# ZOV_OIDC_LOOPBACK_REDIRECT_URI (the same on a loopback listener, any port),
# ZOV_OIDC_PLAIN_CLIENT_ID (a client without PKCE or refresh tokens) and ZOV_OIDC_CA
# (the PEM file of the throwaway CA that signed its certificate), and sets an EXIT
# trap that stops it (and the blob-storage emulator, when this shell started that too).

zov_stop_oidc() {
  zov_end_process "${ZOV_OIDC_PID:-}"
  ZOV_OIDC_PID=
  [ -n "${ZOV_OIDC_DIR:-}" ] && rm -rf "$ZOV_OIDC_DIR"
  ZOV_OIDC_DIR=
}

zov_start_oidc() {
  local here dir line
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  . "$here/../peer-process.sh"
  if [ ! -d "$here/node_modules/oidc-provider" ]; then
    echo "oidc-provider is missing: run scripts/install-deps" >&2
    return 1
  fi
  dir="$(mktemp -d "${TMPDIR:-/tmp}/zov-oidc.XXXXXX")"
  chmod 700 "$dir"
  ZOV_OIDC_DIR="$dir"
  trap zov_stop_peers EXIT

  # A throwaway CA and a server certificate for 127.0.0.1 that it signs.
  . "$here/../test-ca.sh"
  zov_make_test_certificates "$dir"

  ZOV_OIDC_CLIENT_ID="zovudedu-test-$RANDOM"
  ZOV_OIDC_REDIRECT_URI="org.zovudedu.test:/oauth2redirect"
  ZOV_OIDC_LOOPBACK_REDIRECT_URI="http://127.0.0.1/oauth2redirect/"
  ZOV_OIDC_PLAIN_CLIENT_ID="zovudedu-plain-$RANDOM"
  (cd "$here" && exec node server.mjs "$dir/server.pem" "$dir/server-key.pem" \
    "$ZOV_OIDC_CLIENT_ID" "$ZOV_OIDC_REDIRECT_URI" \
    "$ZOV_OIDC_LOOPBACK_REDIRECT_URI" "$ZOV_OIDC_PLAIN_CLIENT_ID") >"$dir/oidc.log" 2>&1 &
  ZOV_OIDC_PID=$!

  for _ in $(seq 1 150); do
    line="$(grep -m1 '^issuer https://' "$dir/oidc.log" 2>/dev/null || true)"
    [ -n "$line" ] && break
    kill -0 "$ZOV_OIDC_PID" 2>/dev/null || break
    sleep 0.2
  done
  if [ -z "${line:-}" ]; then
    echo "the OpenID Connect provider did not start:" >&2
    cat "$dir/oidc.log" >&2
    zov_stop_oidc
    return 1
  fi
  export ZOV_OIDC_ISSUER="${line#issuer }"
  export ZOV_OIDC_CLIENT_ID ZOV_OIDC_REDIRECT_URI ZOV_OIDC_LOOPBACK_REDIRECT_URI ZOV_OIDC_PLAIN_CLIENT_ID
  export ZOV_OIDC_CA="$dir/ca.pem"
}
