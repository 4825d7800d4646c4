#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each for the given seconds
# (default 60), starting from its saved inputs. New crashing inputs land in build-fuzz/.
#   scripts/fuzz.sh [SECONDS [TARGET...]]
# Without targets every one runs, one after the other. FUZZ_RUNS=N also stops each target
# after N executions, whichever comes first (a deep campaign: FUZZ_RUNS=10000000 with 3600).
# FUZZ_CPU_SECONDS=N stops each target once it has spent N seconds of its own CPU time, for a
# campaign that shares the machine with other work: the clock then says little of how far a
# target got.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
runs=${FUZZ_RUNS:-}
if [ -n "$runs" ] && ! [[ "$runs" =~ ^[0-9]+$ ]]; then
  echo "FUZZ_RUNS must be a number of executions, not \"$runs\"" >&2
  exit 2
fi
cpu_limit=${FUZZ_CPU_SECONDS:-}
if [ -n "$cpu_limit" ] && ! [[ "$cpu_limit" =~ ^[0-9]+$ ]]; then
  echo "FUZZ_CPU_SECONDS must be a number of seconds, not \"$cpu_limit\"" >&2
  exit 2
fi

# The largest input each target is given (libFuzzer's -max_len), where its default (the
# largest saved input, at least 4096 bytes) would make inputs cost more than they add:
#   qdf_decode_fuzzer       a few blocks of a few KB reach every path of the reader and the
#                           decoder; a longer code only lets a block declare more output
#   edit_operations_fuzzer  every few bytes are one more editing step, each with an undo and
#                           a redo checked; 512 bytes is some 40 to 100 steps
max_len_of() {
  case "$1" in
    qdf_decode_fuzzer) echo 4096 ;;
    edit_operations_fuzzer) echo 512 ;;
    *) echo "" ;;
  esac
}

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBV3_LIBFUZZER=ON \
  -DBV3_BUILD_TESTS=OFF -DBV3_SANITIZE=ON >/dev/null
cmake --build build-fuzz
shopt -s nullglob
fuzzers=()
if [ $# -eq 0 ]; then
  fuzzers=(build-fuzz/fuzz/*_fuzzer)
else
  for name in "$@"; do
    if [ ! -x "build-fuzz/fuzz/$name" ]; then
      echo "no fuzz target \"$name\" (the targets are: $(cd build-fuzz/fuzz && echo *_fuzzer))" >&2
      exit 2
    fi
    fuzzers+=("build-fuzz/fuzz/$name")
  done
fi
# Runs a target; with a CPU limit, interrupts it once its user and system time reach the limit
# (libFuzzer then prints its final statistics and exits with 72, which counts as no finding).
run_target() {
  if [ -z "$cpu_limit" ]; then
    "$@"
    return
  fi
  "$@" &
  local pid=$! ticks
  ticks=$(getconf CLK_TCK)
  while kill -0 "$pid" 2>/dev/null; do
    local fields
    read -r -a fields < <(sed 's/.*) //' "/proc/$pid/stat" 2>/dev/null || true)
    if ((${#fields[@]} > 12 && (fields[11] + fields[12]) / ticks >= cpu_limit)); then
      kill -INT "$pid" 2>/dev/null || true
      break
    fi
    sleep 2
  done
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 72 ] && status=0
  return "$status"
}

failed=()
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  corpus="build-fuzz/corpus/$name"
  log="build-fuzz/$name.log"
  mkdir -p "$corpus"
  [ -d "fuzz/corpus/$name" ] && cp -n fuzz/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  options=(-max_total_time="$seconds" -print_final_stats=1)
  [ -n "$runs" ] && options+=(-runs="$runs")
  max_len=$(max_len_of "$name")
  [ -n "$max_len" ] && options+=(-max_len="$max_len")
  echo "fuzzing $name for ${seconds}s${runs:+ or $runs executions}${cpu_limit:+ or ${cpu_limit}s of CPU} ${options[*]}"
  # A target that finds a crash stops with a non-zero status; its whole report (the
  # sanitizer's stack, the input that did it) is what a reader needs, not its last lines.
  if (cd build-fuzz && run_target "../$fuzzer" "${options[@]}" "corpus/$name") >"$log" 2>&1; then
    grep -E '^#[0-9]+' "$log" | tail -n 1 || true
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added):' "$log" || true
  else
    cat "$log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzzing found crashes in: ${failed[*]} (crashing inputs are in build-fuzz/)" >&2
  exit 1
fi
