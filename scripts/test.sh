#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test twice, in a plain
# build and in an AddressSanitizer + UndefinedBehaviorSanitizer build; between the two it
# builds, checks, installs and removes the Debian packages. After them the suites whose code
# starts threads of its own run once more under ThreadSanitizer, then the fuzz targets run
# briefly under libFuzzer. The Windows library is cross-built and tested under Wine beside
# them.
#
# The Windows stage runs in the background from the end of the plain build on: most of its time
# is Wine emulating the serial line byte by byte, which leaves the processors to the Linux
# stages. Its log is printed when it ends; each stage's time is printed at the end of the run.
set -euo pipefail
cd "$(dirname "$0")/.."
run_start=$(date +%s)
bash scripts/deps.sh
jobs=$(nproc)
# Five builds of one tree (plain, packages, sanitizers, Windows, fuzzing) share their unchanged
# objects through ccache. Paths are taken relative to the checkout, so a fresh clone in another
# folder still finds what an earlier run compiled.
if command -v ccache >/dev/null; then
  export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
fi

stage_names=()
stage_seconds=()
# stage NAME COMMAND...: runs one stage in the foreground and keeps its time.
stage() {
  local name=$1 start
  shift
  start=$(date +%s)
  echo "== $name"
  "$@"
  stage_names+=("$name")
  stage_seconds+=($(($(date +%s) - start)))
}
print_stage_times() {
  echo "== stage times (the Windows stage ran beside the others)"
  local i
  for i in "${!stage_names[@]}"; do
    printf '  %-34s %5d s\n' "${stage_names[$i]}" "${stage_seconds[$i]}"
  done
  printf '  %-34s %5d s\n' "whole run" $(($(date +%s) - run_start))
}

plain_build() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBV3_BUILD_TESTS=ON >/dev/null
  cmake --build build
}
stage "plain build" plain_build

windows_pid=""
windows_log=$PWD/build/windows-stage.log
windows_status=$PWD/build/windows-stage.status
if [ "${BV3_SKIP_WINDOWS:-0}" != "1" ]; then
  # Its packages first, in the foreground: the package stage below installs with apt too.
  bash scripts/test-windows.sh --deps-only
  rm -f "$windows_status"
  # A session of its own, so that a failing foreground stage stops it with all its children
  # (Wine, the simulators) instead of leaving them running.
  BV3_LINUX_BUILD_READY=1 setsid bash -c 'start=$(date +%s) status=0
    bash scripts/test-windows.sh >"$1" 2>&1 || status=$?
    echo "$status $(($(date +%s) - start))" >"$2"' windows-stage "$windows_log" "$windows_status" &
  windows_pid=$!
  echo "== the Windows stage runs in the background (log: $windows_log)"
fi
stop_windows_stage() {
  [ -n "$windows_pid" ] && kill -- "-$windows_pid" 2>/dev/null || true
}
trap stop_windows_stage EXIT

stage "plain tests" ctest --test-dir build --output-on-failure -j "$jobs"

if [ "${BV3_SKIP_PACKAGES:-0}" != "1" ]; then
  # The Debian packages: built, checked by lintian, installed, used and removed.
  stage "packages" bash scripts/test-packages.sh
fi

if [ "${BV3_SKIP_SANITIZED:-0}" != "1" ]; then
  sanitized_build() {
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBV3_SANITIZE=ON >/dev/null
    cmake --build build-asan
  }
  stage "sanitized build" sanitized_build
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
  stage "sanitized tests" ctest --test-dir build-asan --output-on-failure -j "$jobs"
fi

if [ "${BV3_SKIP_THREADS:-0}" != "1" ]; then
  # ThreadSanitizer, a build of its own: only the suites labelled "threads" (the serial
  # port's event thread, the inline UI thread, the LZH encoder's second finder, the recovery
  # copy writer, the transfer sessions on a port) and only what they link.
  thread_sanitized() {
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBV3_SANITIZE=thread >/dev/null
    cmake --build build-tsan --target test_serial test_compress test_edit test_transfer_controllers
    TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --test-dir build-tsan -L threads --output-on-failure -j "$jobs"
  }
  stage "thread sanitizer" thread_sanitized
fi

if [ "${BV3_SKIP_FUZZ:-0}" != "1" ]; then
  stage "fuzz" bash scripts/fuzz.sh "${BV3_FUZZ_SECONDS:-10}"
fi

if [ -n "$windows_pid" ]; then
  wait_start=$(date +%s)
  wait "$windows_pid" || true
  windows_pid=""
  echo "== the Windows stage (waited $(($(date +%s) - wait_start)) s for it at the end)"
  cat "$windows_log"
  read -r status seconds <"$windows_status" || { status=1 seconds=0; }
  stage_names+=("Windows (in the background)")
  stage_seconds+=("$seconds")
  if [ "$status" != 0 ]; then
    print_stage_times
    echo "the Windows stage failed (exit $status)" >&2
    exit 1
  fi
fi
print_stage_times
