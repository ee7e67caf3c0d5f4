#!/usr/bin/env bash
# Installs the public ink tools locally (node_modules, not committed) and regenerates the ink
# fixtures: compiled JSON and expected transcripts.   tools/ink/regen.sh [FIXTURE_DIR [NAME]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here"
[ -d node_modules/inkjs ] || npm install --no-audit --no-fund
node regen.js "$@"
