# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: where the build lives and how it is configured.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${QUORLA_BUILD_DIR:-"$root/build"}
build_type=${QUORLA_BUILD_TYPE:-Release}
jobs=${QUORLA_JOBS:-$(nproc)}

configure() {
  local generator=()
  if command -v ninja >/dev/null 2>&1 && [ ! -f "$build_dir/Makefile" ]; then
    generator=(-G Ninja)
  fi
  cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE="$build_type" \
    -DQUORLA_WERROR=ON "$@" >/dev/null
}
