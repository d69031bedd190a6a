#!/usr/bin/env bash
# Builds the Debian package from a configured and built tree, checks its dependencies, unpacks
# it into a scratch root with dpkg -x and runs both installed programs from there.
# Usage: tests/package/package_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() { echo "package test: $*" >&2; exit 1; }

(cd "$scratch" && cpack -G DEB --config "$build/CPackConfig.cmake" >cpack.log 2>&1) ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/kestrane_*.deb)
[[ -f ${debs[0]} ]] || fail "no kestrane_*.deb was made"
deb=${debs[0]}

# The binaries' own libraries must be declared, and the interpreter recommended.
info=$(dpkg-deb -I "$deb")
depends=$(sed -n 's/^ Depends: //p' <<<"$info")
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqscintilla2-qt6 libpng16; do
  [[ $depends == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done
grep -q '^ Recommends: .*scummvm' <<<"$info" || fail "scummvm is not recommended"

root=$scratch/root
dpkg -x "$deb" "$root"
for f in bin/kestrane bin/kestrane-cli share/applications/kestrane.desktop share/mime/packages/kestrane.xml \
  share/icons/hicolor/scalable/apps/kestrane.svg share/icons/hicolor/48x48/apps/kestrane.png \
  share/metainfo/org.kestrane.Kestrane.metainfo.xml share/kestrane/demo/resource.map share/kestrane/samples; do
  [[ -e $root/usr/$f ]] || fail "the package lacks /usr/$f"
done
# The menu entry runs the program from PATH, never from the tree it was built in.
exec_line=$(grep '^Exec=' "$root/usr/share/applications/kestrane.desktop")
[[ $exec_line == "Exec=kestrane %f" ]] || fail "desktop entry runs $exec_line"

# The desktop's own checkers accept the menu entry and the software-centre data.
desktop-file-validate "$root/usr/share/applications/kestrane.desktop" || fail "desktop-file-validate refused the entry"
appstreamcli validate --no-net --explain "$root/usr/share/metainfo/org.kestrane.Kestrane.metainfo.xml" \
  >"$scratch/appstream.txt" 2>&1 || { cat "$scratch/appstream.txt"; fail "appstreamcli refused the metainfo"; }
# apt finds every dependency among the machine's packages (a dry run: nothing is installed).
# (grep reads all of apt-cache's output: with -q it would stop early, and under pipefail the
# pipe's SIGPIPE would read as "no lists".)
if apt-cache policy libqt6core6 2>/dev/null | grep 'Candidate: [0-9]' >/dev/null; then
  apt-get install --simulate -q "$deb" >"$scratch/apt.txt" 2>&1 || { cat "$scratch/apt.txt"; fail "apt cannot install the package"; }
else
  echo "package test: no package lists on this machine, apt's dry run skipped"
fi

label=$(sed -n 's/.*kVersionLabel = "\([^"]*\)".*/\1/p' "$source_dir/src/core/version.h")
[[ $("$root/usr/bin/kestrane-cli" --version) == "kestrane-cli $label" ]] || fail "kestrane-cli --version"
[[ $(QT_QPA_PLATFORM=offscreen "$root/usr/bin/kestrane" --version) == "kestrane $label" ]] || fail "kestrane --version"
"$root/usr/bin/kestrane-cli" info "$root/usr/share/kestrane/demo" >"$scratch/info.txt" ||
  fail "kestrane-cli info on the installed demo game failed"
[[ -s $scratch/info.txt ]] || fail "kestrane-cli info printed nothing"
echo "package test passed: $(basename "$deb")"
