#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a finished build tree and checks it as a family's computer would
# meet it: lintian finds no errors, the desktop entry and AppStream metadata validate, every file
# sits below /usr, and the program unpacked into a temporary root starts to its first screen under
# Xvfb with an empty home folder. Registered with CTest as "debian_package"; exits 77 (skipped)
# when the packaging tools are not installed (scripts/setup-deps installs them).
#
#   check-package.sh BUILD_DIR SOURCE_DIR PACKAGE_VERSION PROJECT_VERSION SHOT_DRIVER
set -euo pipefail

build_dir=$1 source_dir=$2 package_version=$3 project_version=$4 driver=$5

missing=()
for tool in cpack dpkg-deb dpkg-shlibdeps dpkg-architecture lintian appstreamcli desktop-file-validate \
            xvfb-run identify readelf sqlite3; do
  command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "SKIPPED: the packaging tools are missing (${missing[*]}); scripts/setup-deps installs them"
  exit 77
fi

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
arch=$(dpkg-architecture -qDEB_HOST_ARCH)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)

# The package, made into the temporary folder so that a package of scripts/package stays as it is.
echo "== cpack"
if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log"
  fail "cpack could not make the package"
fi
deb="$work/out/quorla_${package_version}_${arch}.deb"
[ -f "$deb" ] || { ls "$work/out"; fail "no $(basename "$deb")"; }
dpkg-deb --info "$deb"

# Every file below /usr.
outside=$(dpkg-deb --contents "$deb" | awk '{print $6}' | grep -v -E '^\./(usr/.*)?$' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

# The computed library dependencies are there, and so is the package of every QML module the
# screens import (a new import without its package in the list fails here).
depends=$(dpkg-deb --field "$deb" Depends)
echo "$depends" | grep -q -E '(^|, )libqt6quick6( |,|$)' || fail "no computed library dependencies: $depends"
imports=$(grep -rhoE '^import +Q[A-Za-z0-9.]+' "$source_dir/app/src" --include='*.qml' | awk '{print $2}' \
  | grep -vx Quorla | sort -u)
for module in $imports; do
  qmldir="/usr/lib/$multiarch/qt6/qml/${module//.//}/qmldir"
  owner=$(dpkg-query -S "$qmldir" 2>/dev/null | cut -d: -f1) || fail "no installed package has $qmldir"
  echo "$depends" | grep -q -E "(^|, )$owner( |,|$)" || fail "QML module $module ($owner) is not a dependency"
done

echo "== lintian"
lintian --fail-on error --display-level '>=warning' --tag-display-limit 0 "$deb" \
  || fail "lintian found errors"

echo "== contents"
root="$work/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/app.quorla.Quorla.desktop" \
  || fail "the desktop entry does not validate"
grep -qx 'Categories=Education;KidsGame;' "$root/usr/share/applications/app.quorla.Quorla.desktop" \
  || fail "the desktop entry's categories"
metainfo="$root/usr/share/metainfo/app.quorla.Quorla.metainfo.xml"
appstreamcli validate --no-net "$metainfo" || fail "the AppStream metadata does not validate"
grep -q "<release version=\"$project_version\"" "$metainfo" \
  || fail "the AppStream metadata lists no release $project_version"
# Each screenshot named there is one scripts/screenshots takes (palette/NAME.png).
for shot in $(grep -oE '/screenshots/[a-z]+/[a-z0-9-]+\.png' "$metainfo" | sed 's#.*/##; s#\.png$##'); do
  grep -qE "^shot +$shot( |$)" "$source_dir"/tools/shots/plans/*.plan \
    || fail "screenshot $shot.png is taken by no plan in tools/shots/plans"
done
[ -f "$root/usr/share/icons/hicolor/512x512/apps/app.quorla.Quorla.png" ] || fail "no icon"
[ -f "$root/usr/share/doc/quorla/copyright" ] || fail "no copyright file"

packs() { find "$1" -mindepth 2 -maxdepth 2 -name pack.json | wc -l; }
shipped=$(packs "$build_dir/Resources/packs")
[ "$shipped" -gt 0 ] && [ "$(packs "$root/usr/share/quorla/packs")" -eq "$shipped" ] \
  || fail "the package holds $(packs "$root/usr/share/quorla/packs") of the $shipped shipped packs"

# Fresh questions are made from the installed layout: the lexicon and the generators' drawings
# sit beside the packs.
cmp -s "$build_dir/Resources/lexicon.json" "$root/usr/share/quorla/lexicon.json" || fail "the package has no lexicon"
drawings=$(find "$build_dir/Resources/objects" -name '*.svg' | wc -l)
[ "$drawings" -gt 0 ] && [ "$(find "$root/usr/share/quorla/objects" -name '*.svg' | wc -l)" -eq "$drawings" ] \
  || fail "the package holds $(find "$root/usr/share/quorla/objects" -name '*.svg' | wc -l) of the $drawings drawings"

program="$root/usr/bin/quorla"
runpath=$(readelf -d "$program" | sed -n 's/.*(RUNPATH).*\[\(.*\)\]/\1/p')
[ "$runpath" = "\$ORIGIN/../lib/$multiarch/quorla" ] || fail "the program's RUNPATH is '$runpath'"
found=$(ldd "$program" | sed -n 's/.*libquorla_app\.so => \(.*\) (0x.*/\1/p')
[ -n "$found" ] && [ "$(realpath "$found")" = "$(realpath "$root")/usr/lib/$multiarch/quorla/libquorla_app.so" ] \
  || { ldd "$program"; fail "the program does not find its library in the package"; }

# The unpacked program, unchanged, with nothing but an empty home folder; the screenshot driver
# (preloaded, as scripts/screenshots does) waits for the introduction and saves it.
echo "== first start"
home="$work/home"
mkdir -p "$home/runtime" "$work/shots"
chmod 700 "$home/runtime"
printf 'wait splash\nwait intro\nshot intro\n' >"$work/first.plan"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  timeout 120 env LD_PRELOAD="$driver" QUORLA_SHOT_PLAN="$work/first.plan" QUORLA_SHOT_DIR="$work/shots" \
  "$program" || status=$?
[ "$status" -eq 0 ] || fail "the unpacked program did not reach its first screen (exit $status)"
colours=$(identify -format '%k' "$work/shots/intro.png")
[ "$colours" -gt 64 ] || fail "the first screen is blank ($colours colours)"
[ -f "$home/.local/share/Quorla/quorla/preferences.sqlite" ] || fail "nothing was stored in the home folder"
if [ -n "${QUORLA_PACKAGE_SHOT:-}" ]; then cp "$work/shots/intro.png" "$QUORLA_PACKAGE_SHOT"; fi

# The installed program makes fresh questions from what the package put beside its packs: a child
# whose answers (from another computer) name a batch of picture questions and one of sentences
# that this one lacks gets both made while her home screen shows.
echo "== fresh questions"
data="$home/.local/share/Quorla/quorla"
child=4a6c8e0b-2d4f-4b6a-8c0e-2f4a6c8e0b13
answer() { # number section
  printf '{"id":"00000000-0000-4000-a000-%012d","child_id":"%s","pack":"cogat-l7","item_id":"cogat-l7-%s-f1-1","section":"%s","chosen":"A","correct":true,"ms":6000,"answered_at":"2026-12-01T10:0%d:00.000Z"}' \
    "$1" "$child" "$2" "$2" "$1"
}
sqlite3 "$data/preferences.sqlite" "DELETE FROM preferences;
  INSERT INTO preferences VALUES('qo.settings.v1', '{\"introSeen\":true}');
  INSERT INTO preferences VALUES('qo.children.v1', '[{\"id\":\"$child\",\"nickname\":\"Nia\",\"avatar\":\"cat\",\"grade\":\"1\",\"test\":\"cogat\",\"created_at\":\"2026-11-01T10:00:00.000Z\"}]');
  INSERT INTO preferences VALUES('qo.attempts.v1.$child', '[$(answer 1 picture_analogies),$(answer 2 sentence_completion)]');" \
  || fail "could not seed the household"
printf 'wait picker\nclick profile-%s\nwait section-picture_analogies\nsleep 4000\n' "$child" >"$work/fresh.plan"
status=0
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$home/runtime" \
  DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x800x24" \
  timeout 120 env LD_PRELOAD="$driver" QUORLA_SHOT_PLAN="$work/fresh.plan" QUORLA_SHOT_DIR="$work/shots" \
  "$program" >"$work/fresh.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/fresh.log"; fail "the unpacked program did not show the child's home (exit $status)"; }
for section in picture_analogies sentence_completion; do
  batch="$data/fresh/cogat-l7/$section-f1"
  [ -f "$batch/items.json" ] && [ "$(grep -o '"cogat-l7-'"$section"'-f1-[0-9]*"' "$batch/items.json" | sort -u | wc -l)" -eq 60 ] \
    || { cat "$work/fresh.log"; fail "the installed program made no fresh $section batch"; }
done
[ -n "$(find "$data/fresh/cogat-l7/picture_analogies-f1/obj" -name '*.png' 2>/dev/null)" ] \
  || fail "the fresh picture questions have no pictures"
echo "the package $(basename "$deb") is ready: $(du -h "$deb" | cut -f1)"
