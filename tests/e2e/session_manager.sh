#!/usr/bin/env bash
# The program under a session manager (a small XSMP one of the test's own, which prints what a
# client registers): it registers as never to be restarted, both at the start and at the logout's
# save, so that a desktop restoring its session does not start it (and switch the screen) at the
# next login; and a logout ends it through the window's normal close, exit code 0, the screen
# back.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR source=lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$1"
readonly Recorder=${2:?usage: session_manager.sh <program> <xsmp recorder>}
e2e_start_server dummy

# The XSMP value of RestartStyleHint that asks never to be restarted.
readonly RestartNever=3

mkfifo "$E2E_WORK/session-input"
"$Recorder" <"$E2E_WORK/session-input" >"$E2E_WORK/session.log" 2>&1 &
recorder=$!
exec 3>"$E2E_WORK/session-input"
end_recorder() {
  exec 3>&-
  wait "$recorder" 2>/dev/null || true
}

listening() {
  grep -q '^listening ' "$E2E_WORK/session.log"
}
hints_reported() {
  [ "$(grep -c '^property RestartStyleHint ' "$E2E_WORK/session.log")" -ge "$1" ]
}
restart_hints() {
  sed -n 's/^property RestartStyleHint //p' "$E2E_WORK/session.log" | tr '\n' ' ' | sed 's/ $//'
}

e2e_wait_for listening || e2e_abort "the session manager did not start"
E2E_PROGRAM_ENV=("SESSION_MANAGER=$(sed -n 's/^listening //p' "$E2E_WORK/session.log")")
e2e_launch
e2e_expect "the program registered with the session manager" yes \
  "$(e2e_wait_for grep -q '^register ' "$E2E_WORK/session.log" && echo yes || echo no)"
e2e_wait_for hints_reported 1 || true
e2e_expect "restart hints reported at the start" "$RestartNever" "$(restart_hints)"
e2e_expect "screen while running" "$ScreenMode" "$(e2e_screen_size)"

echo "== logout"
echo logout >&3
e2e_wait_exit
e2e_expect "exit code after the logout" 0 "$E2E_EXIT"
e2e_expect "screen after the logout" 1920x1080 "$(e2e_screen_size)"
e2e_expect "restart hints reported, the logout's save too" "$RestartNever $RestartNever" "$(restart_hints)"
end_recorder
