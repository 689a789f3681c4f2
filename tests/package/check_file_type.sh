#!/bin/bash
# Checks, as a desktop reads them, that a double click on a link file opens
# the program: the MIME database built from the package's MIME type alone
# maps *.EXTENSION to the type, a kind of JSON with a Polish name and the
# program's icon; the desktop entry's own database maps the type to the entry,
# whose Exec takes the file; the AppStream file names the type.
#
#   check_file_type.sh APP_BUILD_DIR WORK_DIR APP_ID TYPE EXTENSION
set -euo pipefail
app=$1 work=$2 id=$3 type=$4 extension=$5

for tool in update-mime-database update-desktop-database; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool not found (Debian packages shared-mime-info and desktop-file-utils)"
    exit 0
  fi
done

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# has <file> <line>: whether the file holds exactly that line.
has() {
  grep -qxF -- "$2" "$1" || { cat "$1" >&2; fail "$1 lacks the line \"$2\""; }
}

rm -rf "$work"
mkdir -p "$work/mime/packages" "$work/applications"
cp "$app/$id.xml" "$work/mime/packages/"
cp "$app/$id.desktop" "$work/applications/"

# The folder on the search path keeps update-mime-database from noting that
# it is not; anything else it says is a fault in the file.
said=$(XDG_DATA_HOME=$work XDG_DATA_DIRS=$work update-mime-database "$work/mime" 2>&1) ||
  fail "update-mime-database refused $id.xml: $said"
[ -z "$said" ] || fail "update-mime-database: $said"
# It passes over an element it does not know, so a misspelt one shows only
# here, as a line missing from the database.
has "$work/mime/globs2" "50:$type:*.$extension"
has "$work/mime/subclasses" "$type application/json"
has "$work/mime/icons" "$type:$id"
generated=$work/mime/$type.xml
[ -f "$generated" ] || fail "no $generated"
grep -qE '<comment>[^<]+</comment>' "$generated" || fail "$type has no English name"
grep -qE '<comment xml:lang="pl">[^<]+</comment>' "$generated" || fail "$type has no Polish name"

said=$(update-desktop-database "$work/applications" 2>&1) || fail "update-desktop-database: $said"
[ -z "$said" ] || fail "update-desktop-database: $said"
has "$work/applications/mimeinfo.cache" "$type=$id.desktop;"
# Without a file code the program would start empty on a double click.
grep -qE '^Exec=[^ ]+ %[fFuU]$' "$app/$id.desktop" || fail "the desktop entry's Exec does not take the file"

grep -qF "<mediatype>$type</mediatype>" "$app/$id.metainfo.xml" ||
  fail "the AppStream file does not name $type"
echo "link file type $type passed"
