#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds.
#   bash fuzz/run.sh [seconds per target] [target ...]     (default 20 s, all)
# New inputs go to a scratch corpus; crashes to fuzz/findings/.
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_missing
seconds=${1:-20}
shift || true
targets=("${@:-parse_date parse_stamp date_round_trip news_round_trip}")
targets=(${targets[@]})
FUZZ_BUILD="$ROOT/build-fuzz"
CC=clang CXX=clang++ cmake -S "$ROOT" -B "$FUZZ_BUILD" -DSTAMPWRIGHT_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$FUZZ_BUILD" -j"$(nproc)"
mkdir -p "$ROOT/fuzz/findings"
status=0
for t in "${targets[@]}"; do
    scratch="$FUZZ_BUILD/corpus/$t"
    mkdir -p "$scratch"
    echo "== fuzz_$t for ${seconds}s"
    log="$FUZZ_BUILD/fuzz_$t.log"
    rc=0
    "$FUZZ_BUILD/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$ROOT/fuzz/findings/$t-" "$scratch" "$ROOT/fuzz/corpus/$t" >"$log" 2>&1 || rc=$?
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|SUMMARY|==.*ERROR)|Test unit written|abort|runtime error' "$log" || true
    [ "$rc" -eq 0 ] || { echo "fuzz_$t failed (see $log)"; status=1; }
done
exit $status
