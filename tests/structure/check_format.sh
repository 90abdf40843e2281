#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a C++ file of the source tree is not as .clang-format lays it out, and names it.
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
mapfile -t files < <(find src tests resources bench fuzz -name '*.cpp' -o -name '*.h' | sort)
"${CLANG_FORMAT:-clang-format}" --dry-run -Werror "${files[@]}"
echo "${#files[@]} files are laid out as .clang-format says."
