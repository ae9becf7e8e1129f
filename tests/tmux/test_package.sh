# The Debian package of this build (what make package makes): its fields, its files, lintian
# without an error; unpacked into a throwaway root, its program runs and solves as the built
# one does, man -l shows its pages, and its desktop entry is valid.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$PROGRAM")
cpack --config "$build/CPackConfig.cmake" -B "$WORK/package" >"$WORK/log" 2>&1 || fail "cpack: $(cat "$WORK/log")"
debs=("$WORK"/package/*.deb)
expect_eq "${#debs[@]}" 1 "the packages made"
deb=${debs[0]}
version=$("$PROGRAM" --version | cut -d' ' -f2)
expect_eq "$(basename "$deb")" "transport_${version}_$(dpkg --print-architecture).deb" "the package's name"

field() { dpkg-deb -f "$deb" "$1"; }
expect_eq "$(field Package)" transport "Package"
expect_eq "$(field Version)" "$version" "Version"
expect_eq "$(field Maintainer)" "transport developers <transport@example.org>" "Maintainer"
expect_eq "$(field Section)" education "Section"
# Nothing names the dependencies by hand: dpkg-shlibdeps finds the C library's.
[[ "$(field Depends)" =~ ^libc6\ \(\>=\ [0-9.]+\)$ ]] || fail "Depends: [$(field Depends)]"
[ "$(field Description | wc -l)" -ge 3 ] || fail "the description has no long part: $(field Description)"
# The program speaks both languages, and the description says so.
field Description | tr '\n' ' ' | grep -q "Russian or in  *English" || fail "the description names one language: $(field Description)"

expected="./usr/bin/transport
./usr/share/applications/transport.desktop
./usr/share/doc/transport/LICENSE
./usr/share/doc/transport/README.md
./usr/share/doc/transport/changelog.gz
./usr/share/doc/transport/copyright
./usr/share/man/man1/transport.1.gz
./usr/share/man/ru/man1/transport.1.gz"
if [ -n "${INSTALLED_PAGE:-}" ] && [ -e "$INSTALLED_PAGE" ]; then
  expected+=$'\n./usr/share/transport/transport.html'
fi
expect_eq "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | LC_ALL=C sort)" "$expected" "the package's files"
expect_eq "$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)" "root/root" "the owner of the files"

status=0
lintian --tag-display-limit 0 --fail-on error "$deb" >"$WORK/lintian" 2>&1 || status=$?
grep -q '^E: ' "$WORK/lintian" && status=1
[ "$status" = 0 ] || fail "lintian: $(cat "$WORK/lintian")"

root="$WORK/root"
dpkg-deb -x "$deb" "$root"
expect_eq "$("$root/usr/bin/transport" --version)" "transport $version" "the unpacked program's version"
printf '2 2\n30 20\n25 25\n1 2\n3 4\n' >"$WORK/p.txt"
"$root/usr/bin/transport" --solve "$WORK/p.txt" >"$WORK/unpacked.txt" || fail "the unpacked program does not solve"
"$PROGRAM" --solve "$WORK/p.txt" >"$WORK/built.txt"
cmp -s "$WORK/unpacked.txt" "$WORK/built.txt" || fail "the unpacked program solves otherwise than the built one"
for page in man1 ru/man1; do
  file="$root/usr/share/man/$page/transport.1.gz"
  MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>"$WORK/warnings" >/dev/null || fail "man -l $file failed"
  expect_eq "$(cat "$WORK/warnings")" "" "the warnings of man -l $page/transport.1.gz"
  MANWIDTH=80 man -l "$file" 2>/dev/null | grep -q "transport $version" || fail "man -l $page/transport.1.gz shows no version"
done
entry="$root/usr/share/applications/transport.desktop"
desktop-file-validate "$entry" >"$WORK/log" 2>&1 || fail "desktop-file-validate: $(cat "$WORK/log")"
grep -qx "Terminal=true" "$entry" || fail "the desktop entry does not ask for a terminal"
grep -qx "Exec=transport" "$entry" || fail "the desktop entry does not start the program"
grep -q "^Categories=Education;" "$entry" || fail "the desktop entry is not in Education"
expect_eq "$(head -1 "$root/usr/share/doc/transport/copyright")" \
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "the copyright file's format"
grep -qx "License: Expat" "$root/usr/share/doc/transport/copyright" || fail "the copyright file names no MIT (Expat) licence"
echo ok
