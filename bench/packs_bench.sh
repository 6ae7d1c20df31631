#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times making every practice pack from scratch and reports their size on disk, against the
# budgets of three minutes and 250 MB for the whole set.
set -euo pipefail
tool=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
start=$(date +%s.%N)
"$tool" generate --out "$out" >/dev/null
end=$(date +%s.%N)
seconds=$(echo "$end - $start" | bc)
disk=$(du -sm "$out" | cut -f1)
bytes=$(du -sm --apparent-size "$out" | cut -f1)
echo "packs: generated in ${seconds} s (budget 180 s, ratio $(echo "scale=2; $seconds / 180" | bc))"
echo "packs: ${disk} MB on disk, ${bytes} MB of file contents (budget 250 MB, ratio $(echo "scale=2; $disk / 250" | bc))"
