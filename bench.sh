#!/usr/bin/env bash
# Builds and runs the benchmark: list opens against the bare driver fetch on a large catalog.
#   ./bench.sh [--rows N]
# Or the round trips of each user action on a distant server, each direction delayed by MS:
#   ./bench.sh --latency MS
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
exec build/bench/materials_bench "$@"
