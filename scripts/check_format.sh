#!/bin/sh
# Fails when a C++ source differs from the committed .clang-format style.
set -eu
cd "$(dirname "$0")/.."
git ls-files 'src/*.cpp' 'src/*.hpp' 'src/*.inc' 'tests/*.cpp' 'tests/*.hpp' 'bench/*.cpp' 'bench/*.hpp' \
    'tools/*.cpp' 'tools/*.hpp' | xargs clang-format --dry-run --Werror
echo "clang-format: every source follows .clang-format"
