#!/usr/bin/env bash
# The program started in a folder where a run killed while writing left its temporary
# files: once its login has painted, those whose process no longer runs are gone and
# every other file is as it was. Arguments: the executable.
set -u
exe=$1
status=0
fail() { echo "startup_leftovers: $*"; status=1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$exe" "$work/velmora"
# A pid no process has now: a child that has already ended.
sh -c 'exit 0' & dead=$!
wait "$dead"
alive=$$
printf 'x' >"$work/.~velmora-$dead-0.tmp"
printf 'x' >"$work/.~velmora-$dead-7.tmp"
printf 'x' >"$work/.~velmora-$alive-0.tmp"
printf 'x' >"$work/.~velmora-$dead-0.tmp.bak"
printf 'dati' >"$work/Parco_Automezzi.pro"
# A dead process's temporary that another user owns stays: it is not the program's user's.
others=""
if [ "$(id -u)" -eq 0 ]; then
  others=".~velmora-$dead-3.tmp"
  printf 'x' >"$work/$others"
  chown 65534:65534 "$work/$others"
fi

(cd "$work" && VELMORA_STARTUP_MARK=1 QT_QPA_PLATFORM=offscreen timeout 60 ./velmora >"$work/mark" 2>"$work/err") ||
  { fail "the program did not start and end"; cat "$work/err"; }
[ -s "$work/mark" ] || fail "the login never painted"
for gone in ".~velmora-$dead-0.tmp" ".~velmora-$dead-7.tmp"; do
  [ ! -e "$work/$gone" ] || fail "$gone is still there"
done
for kept in ".~velmora-$alive-0.tmp" ".~velmora-$dead-0.tmp.bak" Parco_Automezzi.pro $others; do
  [ -e "$work/$kept" ] || fail "$kept was removed"
done
[ "$(cat "$work/Parco_Automezzi.pro")" = dati ] || fail "the archive changed"
exit $status
