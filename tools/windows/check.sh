#!/bin/sh
# Checks the Windows installer and window program under Wine, as a Windows
# user meets them, on a virtual screen with a window manager: a silent
# install, the main window, a whole calculation by the keyboard alone, a
# sheet, the planning window and the About window, a link file saved on
# Linux opened through its file type, and a silent uninstall.
# `make windows-check` runs it after the batch tool's check; it needs
# `tools/deps.sh windows`.
#   tools/windows/check.sh path/to/linux/zakresomat-calc build/windows
#
# The screen is Windows at 200 % (192 dpi), as many laptops run, with the
# Polish regional settings. The nine result texts are read back by OCR
# (tesseract, Polish), which does not care which font Wine found, and
# compared with the Linux build's texts for the same link. Pictures of each
# step stay in build/windows-check/gui/.
set -eu
linux=$(realpath -e "${1:?path to the Linux zakresomat-calc}")
built=$(realpath -e "${2:?the folder that make windows packed into}")
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$top/build/windows-check/gui
setup=$(ls "$built"/Zakresomat-*-win64-setup.exe | tail -n 1)

for tool in Xvfb openbox xdotool import convert tesseract; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run tools/deps.sh windows" >&2; exit 1; }
done
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || { echo "missing wine64: run tools/deps.sh windows" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
cd "$work"
export WINEPREFIX="$work/wine" WINEDEBUG=-all LC_ALL=pl_PL.UTF-8
# No menu entries for the maker's own desktop from the Start menu shortcut.
export WINEDLLOVERRIDES="winemenubuilder.exe=d"

Xvfb -displayfd 3 -screen 0 1920x1200x24 3>display.txt >/dev/null 2>&1 &
xvfb=$!
openbox_pid=""
app=""
cleanup() {
  [ -z "$app" ] || kill "$app" 2>/dev/null || true
  "${wine%64}server" -k 2>/dev/null || wineserver -k 2>/dev/null || true
  [ -z "$openbox_pid" ] || kill "$openbox_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
for _ in $(seq 50); do [ -s display.txt ] && break; sleep 0.1; done
export DISPLAY=":$(cat display.txt)"
openbox >/dev/null 2>&1 &
openbox_pid=$!

fail=0
check() {
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1 (got \"$2\", expected \"$3\")"; fail=1; fi
}
# shown <title>: the ids of the windows of that title (a pattern) now shown.
# A window that closes while xdotool reads it makes xdotool fail with X's
# BadWindow; that answer is "none", and the next look tells.
shown() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true
}
# wait_for <title>: the id of a shown window of that title, within 60 s.
wait_for() {
  for _ in $(seq 120); do
    id=$(shown "$1" | head -n 1)
    [ -z "$id" ] || { echo "$id"; return 0; }
    sleep 0.5
  done
}
# gone <title>: whether no window of that title is shown within 30 s.
gone() {
  for _ in $(seq 60); do
    [ -n "$(shown "$1")" ] || return 0
    sleep 0.5
  done
  return 1
}
keys() {
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.4
  done
}

# nine_texts <picture> <what> <batch tool words…>: whether OCR finds in the
# picture the nine texts that the Linux build writes for those words, each
# without its blanks, which OCR does not read reliably, and each as many
# times as it is shown.
nine_texts() {
  picture=$1 what=$2
  shift 2
  "$linux" --separator , "$@" | sed 's/^.*: //; s/ //g' > expected.txt
  [ "$(wc -l < expected.txt)" -eq 9 ] || { echo "the Linux build gave no nine texts" >&2; exit 1; }
  convert "$picture" -colorspace Gray result-gray.png
  tesseract result-gray.png - -l pol --psm 11 2>/dev/null | tr -d ' ' > read.txt
  missing=""
  for text in $(sort -u expected.txt); do
    want=$(grep -cxF "$text" expected.txt)
    seen=$(grep -oE "(^|[^0-9,])$text" read.txt | wc -l)
    [ "$seen" -ge "$want" ] || missing="$missing $text"
  done
  check "$what: $(tr '\n' ' ' < expected.txt)" "${missing:-none missing}" "none missing"
}

"$wine" wineboot -i >/dev/null 2>&1
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
program_files="$WINEPREFIX/drive_c/Program Files/Zakresomat"
start_menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zakresomat"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zakresomat'

# The installer, silently.
"$wine" "$setup" /S
check "the installer puts the program and Qt's platform into Program Files" \
  "$([ -f "$program_files/zakresomat.exe" ] && [ -f "$program_files/plugins/platforms/qwindows.dll" ] &&
     echo installed)" installed
check "the Start menu has \"Zakresomat\"" "$(ls "$start_menu" 2>/dev/null | grep -c '^Zakresomat.lnk$')" 1
"$wine" reg query "$uninstall_key" > uninstall-key.txt 2>&1 || true
for value in "DisplayName    REG_SZ    Zakresomat" "Publisher    REG_SZ    Zakresomat contributors" \
             "DisplayIcon    REG_SZ    C:\\Program Files\\Zakresomat\\zakresomat.exe"; do
  check "Apps & features: $value" "$(grep -cF "$value" uninstall-key.txt)" 1
done
version=$("$wine" "C:\\Program Files\\Zakresomat\\zakresomat-calc.exe" --version | tr -d '\r')
check "the installed batch tool runs" "$version" "$("$linux" --version)"

# Ten starts and ends: a fault that strikes now and then at start-up (as
# one did in threads that used Qt) shows as Wine's crash window.
crashes=0
for _ in $(seq 10); do
  "$wine" "C:\\Program Files\\Zakresomat\\zakresomat.exe" >/dev/null 2>&1 &
  started=$!
  main=$(wait_for Zakresomat)
  sleep 2
  if [ -z "$main" ] || [ -n "$(shown '.*Wine.*')" ]; then
    crashes=$((crashes + 1))
  fi
  "${wine%64}server" -k 2>/dev/null || wineserver -k 2>/dev/null || true
  wait "$started" 2>/dev/null || true
done
check "ten starts, none crashes" "$crashes" 0

# The window program: settings by keys (Brevan in set 1), OK, Calculate.
"$wine" "C:\\Program Files\\Zakresomat\\zakresomat.exe" >app.log 2>&1 &
app=$!
main=$(wait_for Zakresomat)
check "the main window shows, titled \"Zakresomat\"" "$([ -n "$main" ] && echo shown)" shown
sleep 2
xdotool windowactivate --sync "$main"
import -window root start.png
keys ctrl+o
check "Ctrl+O opens the settings" "$([ -n "$(wait_for Opcje)" ] && echo shown)" shown
keys Tab Tab Tab Tab Down Tab space
gone Opcje || true
keys ctrl+l
sleep 2
import -window root result.png
import -window "$main" main-result.png

nine_texts result.png "the nine texts of the Linux build" antenna1=2

# A sheet from the menu by keys (Anteny > Anteny kierunkowe > Brevan), the
# About window by its accelerator; Esc closes each.
keys alt Right Right Down Right Return
check "the Brevan sheet opens from the menu" "$([ -n "$(wait_for Brevan)" ] && echo shown)" shown
import -window root sheet.png
keys Escape
check "Esc closes the sheet" "$(gone Brevan && echo closed)" closed
keys ctrl+k
# xdotool's pattern does not match the title's Polish letters: its start does.
check "Ctrl+K opens the planning window" "$([ -n "$(wait_for 'Planowanie .*')" ] && echo shown)" shown
sleep 1
import -window root plan.png
keys Escape
check "Esc closes the planning window" "$(gone 'Planowanie .*' && echo closed)" closed
keys alt+a
check "About opens" "$([ -n "$(wait_for About)" ] && echo shown)" shown
import -window root about.png
keys Escape
check "Esc closes About" "$(gone About && echo closed)" closed
keys ctrl+x
check "Ctrl+X ends the program" "$(gone Zakresomat && echo ended)" ended
wait "$app" || true
app=""

# A link saved by the Linux build, opened as a user opens it in Explorer:
# through the file type the installer registered, with a blank in the
# file's name. The window computes it at once and shows the Linux results.
documents="$WINEPREFIX/drive_c/users/Public/Documents"
mkdir -p "$documents"
"$linux" --separator , --save "$documents/dach hali.zakres" antenna1=3 length1=7 \
  device2=2 cable2=1 length2=25 antenna2=9 gain2=12,5 >/dev/null
"$wine" start 'C:\users\Public\Documents\dach hali.zakres' >/dev/null 2>&1 &
opened=$(wait_for 'dach hali.zakres .*')
check "a .zakres file opens in the program, its name in the title" \
  "$([ -n "$opened" ] && echo shown)" shown
if [ -n "$opened" ]; then
  sleep 2
  xdotool windowactivate --sync "$opened"
  import -window root opened.png
  nine_texts opened.png "the nine texts of the Linux build for the file" \
    --link "$documents/dach hali.zakres"
  keys ctrl+x
  check "and Ctrl+X ends it without a question" "$(gone 'dach hali.zakres .*' && echo ended)" ended
fi
"${wine%64}server" -k 2>/dev/null || wineserver -k 2>/dev/null || true

# The uninstaller, silently: it runs from a copy of itself and returns at
# once. The folder goes before the Start menu entry and the registry key,
# so the check waits until Wine has no program left running (wineserver
# -w), within a minute.
"$wine" "C:\\Program Files\\Zakresomat\\Uninstall.exe" /S
timeout 60 "${wine%64}server" -w 2>/dev/null || timeout 60 wineserver -w 2>/dev/null || true
check "the uninstaller removes the program's folder" "$([ -e "$program_files" ] && echo left || echo removed)" removed
check "and the Start menu entry" "$([ -e "$start_menu" ] && echo left || echo removed)" removed
check "and its Apps & features entry" \
  "$("$wine" reg query "$uninstall_key" >/dev/null 2>&1 && echo left || echo removed)" removed
exit $fail
