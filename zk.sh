#!/usr/bin/env bash
# ./zk.sh run [experiment.aie]   install what is missing, build, start Zirkelow
# ./zk.sh test                   install what is missing, build, run every test
# ./zk.sh bench                  build and run the benchmarks (not part of CI)
set -euo pipefail
cd "$(dirname "$0")"
command="${1:-run}"
shift || true
bash scripts/setup.sh
jobs=$(nproc)
case "$command" in
  run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_BUILD_TESTS=OFF >/dev/null
    cmake --build build -j "$jobs" --target zirkelow
    exec ./build/app/zirkelow "$@"
    ;;
  test)
    # A compiler warning fails the test build (CI runs this command).
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZK_SANITIZE=ON -DZK_WERROR=ON >/dev/null
    cmake --build build-test -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
    export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp:print_suppressions=0"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    ctest --test-dir build-test -j "$jobs" --output-on-failure --timeout 600
    ;;
  bench)
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DZK_BUILD_TESTS=OFF -DZK_BUILD_BENCHMARKS=ON >/dev/null
    cmake --build build-bench -j "$jobs"
    for b in build-bench/bench/*_bench; do "$b"; done
    ;;
  *)
    echo "usage: ./zk.sh run [file.aie] | test | bench" >&2
    exit 2
    ;;
esac
