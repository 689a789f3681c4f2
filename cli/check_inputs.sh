# The inputs that cli/windows_check.sh and cli/aarch64_check.sh hand to the
# batch tool of another system and to this one's, to compare the bytes of
# their answers. Sourced, not run; each function writes to its standard
# output.

# Varied links: every device, cable, length and antenna, and the distance
# fields among them.
write_links() {
  awk 'BEGIN {
    for (i = 0; i < 20000; i++) {
      printf "device1=%d cable1=%d length1=%d antenna1=%d device2=%d cable2=%d length2=%d antenna2=%d\n",
             i % 5, i % 3, 1 + i % 40, 1 + i % 8, (i / 5) % 5, (i / 3) % 3, 1 + (i / 40) % 40, 1 + (i / 8) % 8
    }
    # The rate, Fresnel radius and clearance height at distances from 1 m to
    # 100 km, every other one within 4 km, where the rates still differ.
    for (i = 0; i < 2000; i++) {
      d = (i == 0 ? 100000 : 1 + (i * 7919) % (i % 2 ? 4000 : 100000))
      printf "antenna1=%d antenna2=%d length2=%d distance=%d\n", 1 + i % 8, 1 + (i / 8) % 8, 1 + i % 40, d
    }
    print "antenna1=9 gain1=126.5 antenna2=9 gain2=127 cable1=2 cable2=2 length1=2 length2=2"
    print "antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2"
  }'
}

# Site pairs from pole to pole and across the 180° meridian, up to some
# 140 km apart, so that some are refused with their length: decimal
# degrees, and degrees, minutes and seconds with hemisphere letters, with
# names in quotes. Each gives the path's length and azimuths, which
# GeographicLib computes with the system's sines and arc tangents, and the
# distance fields at its length; or a message with its length.
write_sites() {
  awk 'BEGIN {
    for (i = 0; i < 20000; i++) {
      lat1 = -89.5 + (i * 7919 % 179000) / 1000
      lon1 = -180 + (i * 104729 % 360000) / 1000
      lat2 = lat1 + ((i * 31 % 1801) - 900) / 1000
      lon2 = lon1 + ((i * 37 % 1801) - 900) / 1000
      if (lat2 > 90) lat2 = 90
      if (lat2 < -90) lat2 = -90
      if (lon2 > 180) lon2 -= 360
      if (lon2 < -180) lon2 += 360
      if (i % 3 == 0) {
        printf "lat1=%s lon1=%s lat2=%s lon2=%s", dms(lat1, "N", "S"), dms(lon1, "E", "W"),
               dms(lat2, "N", "S"), dms(lon2, "E", "W")
      } else {
        printf "lat1=%.6f lon1=%.6f lat2=%.6f lon2=%.6f", lat1, lon1, lat2, lon2
      }
      printf " antenna1=%d antenna2=%d name1=\"Dach %d\"\n", 1 + i % 8, 1 + (i / 8) % 8, i
    }
  }
  function dms(x, positive, negative,   hemisphere, d, m, s) {
    hemisphere = x < 0 ? negative : positive
    if (x < 0) x = -x
    d = int(x); m = int((x - d) * 60); s = ((x - d) * 60 - m) * 60
    return sprintf("%d°%d′%.3f″%s", d, m, s, hemisphere)
  }'
}

# Links for --save, one a line, the words parted by blanks: gains that no
# short decimal text holds, and sites in every form.
saved_links() {
  cat <<'LINKS'
antenna1=9 gain1=0.1 antenna2=9 gain2=0.30000000000000004 distance=1500
antenna1=9 gain1=1e-300 antenna2=9 gain2=1.7976931348623157E308
antenna1=9 gain1=-0 antenna2=9 gain2=4.9406564584124654e-324 device1=none cable2=none
antenna1=9 gain1=2.2250738585072009e-308 antenna2=9 gain2=9007199254740993
antenna1=9 gain1=157 antenna2=9 gain2=157 cable1=2 cable2=2 device1=2
name1=Dach_B lat1=52.2297 lon1=21.0122 name2=Maszt„Żółw” lat2=52°14′17″N lon2=21°1′30.3″E
lat1=-0.0001 lon1=179.9999 lat2=0.0001 lon2=-179.9999 name2=Szczyt
lat1=33°52′7.68″S lon1=151°12′33.48″E lat2=-33.9 lon2=151.25 antenna1=9 gain1=0.1
LINKS
}

# link_files_alike <this machine's tool> <the other tool, as a command…>:
# saves each of saved_links' links with both, then has the other read this
# machine's file and save it again, and each read the other's. The files
# must hold the same bytes, and the readings the same texts. Prints how
# many links it tried and "yes" or "no", as "8 yes".
link_files_alike() {
  here=$1
  shift
  links=0
  alike=yes
  while read -r words; do
    links=$((links + 1))
    rm -f "here$links.zakres" "other$links.zakres" "back$links.zakres"
    # shellcheck disable=SC2086 # the words are split on purpose
    "$here" --separator . --save "here$links.zakres" $words
    # shellcheck disable=SC2086
    "$@" --separator . --save "other$links.zakres" $words
    "$@" --link "here$links.zakres" --save "back$links.zakres"
    cmp -s "here$links.zakres" "other$links.zakres" || alike=no
    cmp -s "here$links.zakres" "back$links.zakres" || alike=no
    [ "$("$@" --separator , --link "here$links.zakres" | md5sum)" = \
      "$("$here" --separator , --link "other$links.zakres" | md5sum)" ] || alike=no
  done <<LINKS
$(saved_links)
LINKS
  echo "$links $alike"
}
