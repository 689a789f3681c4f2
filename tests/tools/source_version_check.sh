#!/bin/sh
# tools/windows/prefix.sh reads the Debian source version of the Linux
# library it builds for Windows. Where another architecture's package is
# installed beside the machine's own (libgmp-dev:arm64 for a cross build of
# the batch tool), dpkg-query lists one version for each; the machine's own
# must be taken, whichever comes first. dpkg and dpkg-query stand in here
# for a machine with amd64 and arm64, so that the check runs anywhere.
#   tests/tools/source_version_check.sh path/to/tools/windows/prefix.sh
set -eu
prefix=$(realpath "${1:?path to tools/windows/prefix.sh}")
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT

cat > "$fake/dpkg" <<'FAKE'
#!/bin/sh
[ "$1" = --print-architecture ] && echo amd64
FAKE
cat > "$fake/dpkg-query" <<'FAKE'
#!/bin/sh
# dpkg-query -W -f=FORMAT PACKAGE: each installed architecture, FORMAT
# filled in ($Architecture and ${source:Version} only).
eval "package=\${$#}"
row() { printf '%s %s\n' "$1" "$2"; }
case $package in
  libgmp-dev) row arm64 2:6.2.1+dfsg1-1.0; row amd64 2:6.2.1+dfsg1-1.1 ;;
  nlohmann-json3-dev) row all 3.11.2-2 ;;
  libonlyarm-dev) row arm64 1.0-1 ;;
  *) echo "dpkg-query: no packages found matching $package" >&2; exit 1 ;;
esac
FAKE
chmod +x "$fake/dpkg" "$fake/dpkg-query"

fail=0
expect() {
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: got \"$2\", expected \"$3\""; fail=1; fi
}
version() { PATH="$fake:$PATH" sh "$prefix" source-version "$1" 2>/dev/null || echo "(status $?)"; }
expect "amd64 and arm64 installed: the machine's own" "$(version libgmp-dev)" "2:6.2.1+dfsg1-1.1"
expect "an architecture-free package" "$(version nlohmann-json3-dev)" "3.11.2-2"
expect "only another architecture's: refused" "$(version libonlyarm-dev)" "(status 1)"
expect "not installed: refused" "$(version libnothing-dev)" "(status 1)"
exit $fail
