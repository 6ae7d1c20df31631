#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Frame costs and waiting times of the practice screens, measured in the real program under Xvfb
# by the screenshot driver (bench/ui/*.plan). Prints the driver's "bench:" lines.
#
# Each plan runs twice over one graphics shader cache: the first run is the program's first start on
# a device (every shader is compiled as it is first drawn), the second is every later start (the
# graphics driver finds its compiled shaders in the cache, as it does on a family's computer from the
# second start on).
#
#   bench/ui_bench.sh              # every plan in bench/ui/
#   bench/ui_bench.sh import       # only bench/ui/import.plan
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
plans=("$root"/bench/ui/*.plan)
if [ $# -gt 0 ]; then
  plans=()
  for name in "$@"; do plans+=("$root/bench/ui/$name.plan"); done
fi
for plan in "${plans[@]}"; do
  export MESA_SHADER_CACHE_DIR="$out/shader-cache-$(basename "$plan" .plan)"
  for start in first later; do
    QUORLA_SHOT_OUT="$out" "$root/scripts/screenshots" --palette forest "$plan" 2>&1 |
      sed -n -e "s/^quorla_shot_driver: bench: /ui ($start start): /p" \
             -e "s/^Fresh questions made: /ui ($start start): fresh batch made in the background: /p"
  done
done
