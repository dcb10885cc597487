#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what a user's system
# gets: the files, a valid desktop entry, and a program that starts from the
# prefix and finds its macro library and help pages there.
set -euo pipefail
build="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

fail=0
for f in bin/corvan50 bin/corvane-cli \
         share/applications/corvane.desktop share/mime/packages/corvane.xml \
         share/icons/hicolor/16x16/apps/corvane.png share/icons/hicolor/48x48/apps/corvane.png \
         share/icons/hicolor/256x256/apps/corvane.png share/icons/hicolor/scalable/apps/corvane.svg \
         share/corvane/examples/demo.lay; do
  if [ ! -e "$prefix/$f" ]; then echo "missing: $f"; fail=1; fi
done
if ! ls "$prefix"/share/corvane/macros/*/*.lmk >/dev/null 2>&1 && ! ls "$prefix"/share/corvane/macros/*.lmk >/dev/null 2>&1; then
  echo "missing: the macro library"; fail=1
fi
desktop-file-validate "$prefix/share/applications/corvane.desktop" || fail=1
grep -q '^MimeType=application/x-corvane-layout;' "$prefix/share/applications/corvane.desktop" || { echo "no file type"; fail=1; }
grep -q 'pattern="\*.lay"' "$prefix/share/mime/packages/corvane.xml" || { echo "no *.lay pattern"; fail=1; }

# A fresh user: no settings yet, no source tree needed.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" QT_QPA_PLATFORM=offscreen CORVANE_STARTUP_PROBE=1
mkdir -p "$HOME"
report=$(cd "$work" && timeout 120 "$prefix/bin/corvan50" 2>&1 >/dev/null) || { echo "the program did not start: $report"; exit 1; }
echo "$report" | grep -qx "macros: $prefix/share/corvane/macros/\?" || { echo "macro library not found in the prefix: $report"; fail=1; }
echo "$report" | grep -q "^help: $prefix/share/corvane/docs/help/" || { echo "help not found in the prefix: $report"; fail=1; }
"$prefix/bin/corvane-cli" --version >/dev/null || { echo "corvane-cli does not run"; fail=1; }
exit $fail
