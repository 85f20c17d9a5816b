#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo catalog when there is none, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
scripts/build
[ -f data/TARVENIXBR.FDB ] || scripts/make-catalog data/TARVENIXBR.FDB
exec build/materials "$@"
