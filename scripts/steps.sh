# Running the steps of a long command: run_step runs each in a subshell of its
# own, with set -e, so that a failure ends only its step and the next one
# still runs; step_table lists them all with their times and results at the
# end. together runs test programs side by side.
STEP_ROWS=()

# run_step <name> <command> [arguments]
run_step() {
    local name="$1" start=$SECONDS rc
    shift
    echo "=== $name"
    # Not as `( ... ) || rc=$?`: bash ignores set -e inside anything tested that way.
    set +e
    (set -e; "$@")
    rc=$?
    set -e
    [ "$rc" -eq 0 ] || echo "=== $name FAILED (exit status $rc)" >&2
    STEP_ROWS+=("$rc $((SECONDS - start)) $name")
}

# Prints the table; returns 1 when any step failed.
step_table() {
    local row rc seconds name failed=0
    minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
    echo
    printf '%-24s %8s  %s\n' step time result
    for row in "${STEP_ROWS[@]}"; do
        read -r rc seconds name <<<"$row"
        if [ "$rc" -eq 0 ]; then
            printf '%-24s %8s  passed\n' "$name" "$(minutes "$seconds")"
        else
            printf '%-24s %8s  FAILED\n' "$name" "$(minutes "$seconds")"
            failed=$((failed + 1))
        fi
    done
    # The whole command's time, its installing and anything between the steps included.
    printf '%-24s %8s  %s\n' total "$(minutes "$SECONDS")" \
        "$([ "$failed" -eq 0 ] && echo passed || echo "$failed FAILED")"
    [ "$failed" -eq 0 ]
}

# together <command> ...: runs the commands, each a function or program
# without arguments, at once, for test programs that keep to one thread; prints
# each one's output in turn and fails when any of them failed.
together() {
    local command i status=0 pids=() logs=()
    for command in "$@"; do
        logs+=("$(mktemp)")
        "$command" >"${logs[-1]}" 2>&1 &
        pids+=($!)
    done
    for i in "${!pids[@]}"; do
        wait "${pids[i]}" || status=1
        cat "${logs[i]}"
        rm -f "${logs[i]}"
    done
    return $status
}
