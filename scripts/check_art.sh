#!/bin/sh
# Fails when the art generators under tools/art no longer write what assets/ holds: run them on a
# copy of the tree and compare.
set -eu
cd "$(dirname "$0")/.."
copy="$(mktemp -d)"
trap 'rm -rf "$copy"' EXIT
cp -r tools assets "$copy"
(
    cd "$copy"
    for generator in backdrop blaster frontend overworld phase15 phase2_machine; do
        python3 "tools/art/$generator.py" >/dev/null
    done
    python3 tools/art/puppets/make_all.py >/dev/null
)
if ! diff -r assets "$copy/assets" >/dev/null; then
    echo "tools/art writes other art than assets/ holds; run the generators and commit their output:" >&2
    diff -rq assets "$copy/assets" >&2 || true
    exit 1
fi
echo "art generators: assets/ is up to date"
