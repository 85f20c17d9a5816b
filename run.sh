#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests: ./test.sh builds those),
# creates the demo catalog when there is none, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
# The first build compiles the whole program; say so, or a quiet terminal looks hung.
[ -x build/materials ] || echo "Building the program (first time: a few minutes)..."
scripts/build --target materials
[ -f data/TARVENIXBR.FDB ] || scripts/make-catalog data/TARVENIXBR.FDB
exec build/materials "$@"
