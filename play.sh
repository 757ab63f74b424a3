#!/usr/bin/env bash
# Installs what is missing, builds the game, writes the demo data and starts the game in it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
kz_install_deps

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target game Bindwell makedata
build/release/tools/makedata demo
cp build/release/game build/release/Bindwell demo/
cd demo
exec ./game
