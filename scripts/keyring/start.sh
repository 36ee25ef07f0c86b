# Sourced by scripts/test (and by hand for a single test run): starts a private
# D-Bus session bus with a GNOME keyring on it, unlocked with a throwaway password,
# so that the secure-store tests reach a real Secret Service without touching the
# user's own keyring.
#
#   . scripts/keyring/start.sh && zov_start_keyring
#
# exports DBUS_SESSION_BUS_ADDRESS (the private bus) and ZOV_SECRET_SERVICE=1, and
# sets an EXIT trap that stops the keyring and the bus (and the other peers this
# shell started).

zov_stop_keyring() {
  zov_end_process "${ZOV_KEYRING_PID:-}"
  ZOV_KEYRING_PID=
  zov_end_process "${ZOV_BUS_PID:-}"
  ZOV_BUS_PID=
  [ -n "${ZOV_KEYRING_DIR:-}" ] && rm -rf "$ZOV_KEYRING_DIR"
  ZOV_KEYRING_DIR=
}

zov_start_keyring() {
  local here dir address owned password reply
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  . "$here/../peer-process.sh"
  if ! command -v gnome-keyring-daemon >/dev/null 2>&1 || ! command -v dbus-daemon >/dev/null 2>&1; then
    echo "gnome-keyring-daemon or dbus-daemon is missing: run scripts/install-deps" >&2
    return 1
  fi
  dir="$(mktemp -d "${TMPDIR:-/tmp}/zov-keyring.XXXXXX")"
  chmod 700 "$dir"
  mkdir -m 700 "$dir/data" "$dir/run"
  ZOV_KEYRING_DIR="$dir"
  trap zov_stop_peers EXIT

  address="unix:path=$dir/bus"
  dbus-daemon --session --nofork --nopidfile --address="$address" >"$dir/bus.log" 2>&1 &
  ZOV_BUS_PID=$!
  for _ in $(seq 1 50); do
    [ -S "$dir/bus" ] && break
    sleep 0.1
  done
  if [ ! -S "$dir/bus" ]; then
    echo "the private session bus did not start:" >&2
    cat "$dir/bus.log" >&2
    zov_stop_keyring
    return 1
  fi

  # The keyring's files and control socket stay in the run's folder; the password
  # is read once from standard input and lives nowhere else.
  password="$(head -c 24 /dev/urandom | base64)"
  DBUS_SESSION_BUS_ADDRESS="$address" XDG_DATA_HOME="$dir/data" XDG_RUNTIME_DIR="$dir/run" \
    gnome-keyring-daemon --foreground --unlock --components=secrets <<<"$password" >"$dir/keyring.log" 2>&1 &
  ZOV_KEYRING_PID=$!
  password=

  owned=
  for _ in $(seq 1 100); do
    # Read whole before matching: under pipefail an early-exiting grep would fail the check.
    reply="$(DBUS_SESSION_BUS_ADDRESS="$address" dbus-send --session --print-reply --dest=org.freedesktop.DBus \
      /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null || true)"
    if [[ "$reply" == *"boolean true"* ]]; then
      owned=1
      break
    fi
    kill -0 "$ZOV_KEYRING_PID" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$owned" ]; then
    echo "the keyring did not start:" >&2
    cat "$dir/keyring.log" >&2
    zov_stop_keyring
    return 1
  fi
  export DBUS_SESSION_BUS_ADDRESS="$address"
  export ZOV_SECRET_SERVICE=1
}
