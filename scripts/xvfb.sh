# Sourced by scripts/bench: a virtual X display for the one benchmark that draws in
# an X11 window, on a display number Xvfb picks itself among the free ones.
#
#   . scripts/xvfb.sh && zov_start_xvfb && DISPLAY=":$ZOV_XVFB_DISPLAY" ... ; zov_stop_xvfb
#
# The caller's EXIT trap should call zov_stop_xvfb too, for a run that fails.

zov_stop_xvfb() {
  zov_end_process "${ZOV_XVFB_PID:-}"
  ZOV_XVFB_PID=
  [ -n "${ZOV_XVFB_DIR:-}" ] && rm -rf "$ZOV_XVFB_DIR"
  ZOV_XVFB_DIR=
}

zov_start_xvfb() {
  local here
  here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
  . "$here/peer-process.sh"
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "Xvfb is missing: run scripts/install-deps" >&2
    return 1
  fi
  ZOV_XVFB_DIR="$(mktemp -d "${TMPDIR:-/tmp}/zov-xvfb.XXXXXX")"
  # Xvfb writes the display number to the descriptor once it accepts connections;
  # -noreset keeps it from resetting, and refusing a window, when its last client goes.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$ZOV_XVFB_DIR/display" >"$ZOV_XVFB_DIR/xvfb.log" 2>&1 &
  ZOV_XVFB_PID=$!
  ZOV_XVFB_DISPLAY=
  for _ in $(seq 1 300); do
    if [ -s "$ZOV_XVFB_DIR/display" ] && grep -q . "$ZOV_XVFB_DIR/display"; then
      ZOV_XVFB_DISPLAY="$(tr -d '[:space:]' <"$ZOV_XVFB_DIR/display")"
      [ -n "$ZOV_XVFB_DISPLAY" ] && return 0
    fi
    if ! kill -0 "$ZOV_XVFB_PID" 2>/dev/null; then
      break
    fi
    sleep 0.2
  done
  echo "Xvfb did not start:" >&2
  cat "$ZOV_XVFB_DIR/xvfb.log" >&2
  zov_stop_xvfb
  return 1
}
