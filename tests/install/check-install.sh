#!/usr/bin/env bash
# Installs the built program into a scratch folder and checks what a package would hold: the
# layout, the desktop entry and the metainfo (validated where the tools are), and the command
# line answers of the installed program.
set -euo pipefail
build=$1
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

fail() { echo "check-install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$dest/usr" >/dev/null
id=example.tarvenix.Materials
for f in bin/materials share/materials/scripts/make-catalog share/materials/scripts/upgrade-catalog \
         share/applications/$id.desktop \
         share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg \
         share/icons/hicolor/48x48/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
  [ -e "$dest/usr/$f" ] || fail "missing $f"
done
[ -x "$dest/usr/share/materials/scripts/make-catalog" ] || fail "make-catalog is not executable"
# Every file the catalog scripts read comes along.
for sql in "$(dirname "$0")"/../../db/*.sql; do
  [ -e "$dest/usr/share/materials/db/$(basename "$sql")" ] || fail "missing share/materials/db/$(basename "$sql")"
done
if [ -d "$(dirname "$0")/../../manual" ]; then
  ls "$dest"/usr/share/materials/manual/Manual_en.html >/dev/null || fail "the manual is not installed"
fi

# The installed catalog script makes a catalog from the installed files alone (the desktop start
# relies on it).
"$dest/usr/share/materials/scripts/make-catalog" "$dest/catalog.fdb" || fail "the installed make-catalog failed"
[ -s "$dest/catalog.fdb" ] || fail "the installed make-catalog made no catalog"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$dest/usr/share/applications/$id.desktop" || fail "desktop entry refused"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$dest/usr/share/metainfo/$id.metainfo.xml" >/dev/null || fail "metainfo refused"
fi
grep -q '^Exec=materials ' "$dest/usr/share/applications/$id.desktop" || fail "desktop entry runs something else"

# Answered on the command line: no display is needed (none is given).
version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$dest/usr/bin/materials" --version)
[[ "$version" =~ ^materials\ [0-9]+\.[0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$dest/usr/bin/materials" --help)
for word in --database --user-folder --version --help; do
  grep -q -- "$word" <<<"$help" || fail "--help does not mention $word"
done
