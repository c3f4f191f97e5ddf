#!/bin/sh
# Starts a command in the background that must outlive the terminal it was
# started from: in a session of its own, which no hang-up of that terminal
# reaches (a closed window, `ssh -t host make run`, a script that ends), with
# nothing read from the terminal and all it says written to LOG. What `make
# run` starts the clip build with.
#
#   tools/start_detached.sh LOG COMMAND [ARGUMENT...]
set -eu
log=$1
shift
# Not a process group leader in a shell without job control, setsid makes
# its session in the same process, whose id is then the session's.
setsid "$@" > "$log" 2>&1 < /dev/null &
child=$!
# A hang-up sent before the new session exists would still reach the child,
# so this waits for it (or for the child's end).
while kill -0 "$child" 2> /dev/null; do
  stat=$(cat "/proc/$child/stat" 2> /dev/null) || break
  # After the name in parentheses: state, parent, group, session.
  set -- ${stat##*) }
  [ "$4" != "$child" ] || break
  sleep 0.01
done
