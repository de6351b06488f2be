# Sourced by the scripts that need a screen of their own (screenshots.sh, walk.sh).
# start_xvfb GEOMETRY [XVFB OPTION...]: starts Xvfb on the first free display from 90 on, adds
# its PID to the caller's pids array, sets display to its number and waits for its socket.
# Its log goes to $work/xvfb.log.
start_xvfb() {
  local geometry=$1
  shift
  display=90
  while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
  Xvfb ":$display" -screen 0 "$geometry" "$@" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
}
