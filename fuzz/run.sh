#!/usr/bin/env bash
# Runs the fuzz targets of a build, each for the given seconds, a few at a time (the machine is
# shared: at most JOBS processes at once, one core each).
#   fuzz/run.sh <build> <seconds> [target ...]      (default: every target)
# New inputs go to <build>/fuzz/corpus/<target>/, crashes to <build>/fuzz/artifacts/<target>/, the
# log to <build>/fuzz/logs/<target>.log. The seed corpus fuzz/corpus/<target>/ is only read. The
# help file's target takes help.dict (its tags and record numbers), every other layout.dict.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "$1" && pwd)"
seconds="$2"
shift 2
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(item_reader registry casino strategy scenario defaults help dump)
jobs="${JOBS:-6}"
run_one() {
  local t="$1" bin="$build/fuzz/fuzz_$1"
  mkdir -p "$build/fuzz/corpus/$t" "$build/fuzz/artifacts/$t" "$build/fuzz/logs"
  local max_len=4096 dict="$here/layout.dict"
  # The help file's records are 908 bytes: room for a header, a few topics and their lines.
  [ "$t" = help ] && max_len=8192 dict="$here/help.dict"
  local rc=0
  "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len="$max_len" \
    -dict="$dict" -artifact_prefix="$build/fuzz/artifacts/$t/" -print_final_stats=1 \
    "$build/fuzz/corpus/$t" "$here/corpus/$t" >"$build/fuzz/logs/$t.log" 2>&1 || rc=$?
  echo "$t: exit $rc ($(grep -c '^==.*ERROR\|fuzz check failed' "$build/fuzz/logs/$t.log" || true) reports)"
  if [ "$rc" -ne 0 ]; then
    tail -n 40 "$build/fuzz/logs/$t.log"
    touch "$build/fuzz/logs/$t.failed"
  fi
}
mkdir -p "$build/fuzz/logs"
for t in "${targets[@]}"; do rm -f "$build/fuzz/logs/$t.failed"; done
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait
failed=0
for t in "${targets[@]}"; do
  [ -e "$build/fuzz/logs/$t.failed" ] && { echo "fuzz target $t failed"; failed=1; }
done
exit "$failed"
