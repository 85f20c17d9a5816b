#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
cd build
rc=0
out=$(ctest --output-on-failure --parallel "$(nproc)" "$@" 2>&1) || rc=$?
# Progress lines of passing tests are noise; failures, their output and the summary stay.
printf '%s\n' "$out" | grep -vE '^ *(Start +[0-9]+:|[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed)' || true
exit $rc
