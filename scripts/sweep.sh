#!/usr/bin/env bash
# Runs the whole generated sweep of one tool (CI runs a seeded sample of each as a ctest test).
# Usage: scripts/sweep.sh <name> [build-dir]
#   <name>: the sweep test's stem, the program tests/<name>_sweep_test (for example steam,
#   flowmap, compressible); without a name it lists the sweeps this build has.
# The sweep runs in a Release build (default: build-sweep) with KAW_SWEEP=full, which makes the
# test draw its whole sample in place of CI's; KAW_SWEEP_SEED=<n> draws another sample.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:-}"
build="${2:-$here/build-sweep}"
bash "$here/scripts/install-deps.sh"
bash "$here/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release
if [ -z "$name" ]; then
  echo "Sweeps of this build:"
  (cd "$build/tests" && ls -1 *_sweep_test 2>/dev/null | sed 's/_sweep_test$//; s/^/  /')
  exit 0
fi
program="$build/tests/${name}_sweep_test"
if [ ! -x "$program" ]; then
  echo "No sweep named '$name' ($program is not built); run without a name to list them." >&2
  exit 2
fi
export QT_QPA_PLATFORM=offscreen KAW_PROGRAM_DIR="$build/bin" KAW_SOURCE_DIR="$here" KAW_SWEEP=full
exec "$program"
