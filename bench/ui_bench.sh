#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Frame costs and waiting times of the practice screens, measured in the real program under Xvfb
# by the screenshot driver (bench/ui/*.plan). Prints the driver's "bench:" lines.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for plan in "$root"/bench/ui/*.plan; do
  QUORLA_SHOT_OUT="$out" "$root/scripts/screenshots" --palette forest "$plan" 2>&1 | sed -n 's/^quorla_shot_driver: bench: /ui: /p'
done
