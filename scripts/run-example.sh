#!/bin/sh
# Sets up a fresh machine, builds zelattr and runs it on the sample page.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_TESTS=OFF >/dev/null
cmake --build build --target zelattr
exec scripts/example-session.sh build/zelattr
