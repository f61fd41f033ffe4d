# Sourced by window_day_program.sh and window_day_screens.sh on their X
# server. wait_for SECONDS command...: waits until the command succeeds.
# visible NAME: the visible windows whose title matches. day_start
# [arguments]: starts $bin in the sandbox's home (pid), answers the first
# start's user name (MEIER) and privacy notice from the keyboard, calls
# `screen` (when defined) after each, closes the start page and sets X and
# Y to the main window's corner.
wait_for() {
    local seconds=$1
    shift
    for _ in $(seq 1 $((seconds * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}
visible() { xdotool search --onlyvisible --name "$1"; }
day_screen() { if declare -F screen >/dev/null; then screen "$1"; fi; }

day_start() {
    "$bin" "$@" >"$root/program.txt" 2>&1 &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    wait_for 60 visible "." || { echo "the program shows no window"; cat "$root/program.txt"; exit 1; }
    sleep 2
    day_screen login
    xdotool type --delay 20 MEIER
    xdotool key Return
    sleep 2
    day_screen privacy
    xdotool key Return
    sleep 2
    day_screen started
    local main
    main=$(visible "vorbex" | head -n 1)
    [ -n "$main" ] || { echo "no main window"; exit 1; }
    eval "$(xdotool getwindowgeometry --shell "$main")"
    xdotool key Escape
    sleep 1
}
