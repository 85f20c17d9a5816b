#!/usr/bin/env bash
# Builds and runs the benchmark: list opens against the bare driver fetch on a large catalog.
#   ./bench.sh [--rows N]
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
exec build/bench/materials_bench "$@"
