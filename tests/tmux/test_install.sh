# What an install puts under DESTDIR and the prefix (what `make install DESTDIR=... PREFIX=...`
# runs): the program, its manual pages in English and Russian (which man -l shows without a
# warning), the browser edition's page when it has been built (INSTALLED_PAGE), the README
# and the licence, the desktop entry; nothing else.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$PROGRAM")
root="$WORK/root"
DESTDIR="$root" cmake --install "$build" --prefix /opt/transport >"$WORK/log" 2>&1 ||
  fail "cmake --install: $(cat "$WORK/log")"
prefix="$root/opt/transport"
expected="./bin/transport
./share/applications/transport.desktop
./share/doc/transport/LICENSE
./share/doc/transport/README.md
./share/man/man1/transport.1.gz
./share/man/ru/man1/transport.1.gz"
if [ -n "${INSTALLED_PAGE:-}" ] && [ -e "$INSTALLED_PAGE" ]; then
  expected+=$'\n./share/transport/transport.html'
fi
expect_eq "$(cd "$root" && find . -not -type d | LC_ALL=C sort)" "$(echo "$expected" | sed 's|^\.|./opt/transport|')" \
  "the installed files"
expect_eq "$("$prefix/bin/transport" --version)" "$("$PROGRAM" --version)" "the installed program's version"
if [ -e "$prefix/share/transport/transport.html" ]; then
  cmp -s "$prefix/share/transport/transport.html" "$INSTALLED_PAGE" || fail "the installed page is not the built one"
  # The installed program finds the installed page for --scorm.
  printf '2 2\n30 20\n25 25\n1 2\n2 5\n' > "$WORK/p.txt"
  "$prefix/bin/transport" --scorm "$WORK/p.zip" "$WORK/p.txt" >"$WORK/log" 2>&1 ||
    fail "the installed program packs the installed page: $(cat "$WORK/log")"
fi
cmp -s "$prefix/share/doc/transport/LICENSE" "$(dirname "$0")/../../LICENSE" || fail "the installed licence"
desktop-file-validate "$prefix/share/applications/transport.desktop" >"$WORK/log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$WORK/log")"

# Each page as man shows it: no warning, its own language, the program's version.
version=$("$PROGRAM" --version)
for page in "man1|NAME|--solve file..." "ru/man1|ИМЯ|--solve ФАЙЛ..."; do
  IFS='|' read -r folder name option <<<"$page"
  file="$prefix/share/man/$folder/transport.1.gz"
  MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$file" 2>"$WORK/warnings" >/dev/null || fail "man -l $file failed"
  expect_eq "$(cat "$WORK/warnings")" "" "the warnings of man -l $folder/transport.1.gz"
  MANWIDTH=80 man -l "$file" >"$WORK/page" 2>&1
  grep -qx "$name" "$WORK/page" || fail "man -l $folder/transport.1.gz has no section $name"
  for text in "TRANSPORT(1)" "       $option" "$version"; do
    grep -qF -- "$text" "$WORK/page" || fail "man -l $folder/transport.1.gz does not show [$text]"
  done
done

# make install hands DESTDIR and the prefix to the same install.
expect_eq "$(make -s -n -C "$(dirname "$0")/../.." install BUILD="$build" DESTDIR=/d PREFIX=/p | tail -1)" \
  "DESTDIR=/d cmake --install $build --prefix /p" "make install's command"
expect_eq "$(make -s -n -C "$(dirname "$0")/../.." install BUILD="$build" DESTDIR=/d prefix=/q | tail -1)" \
  "DESTDIR=/d cmake --install $build --prefix /q" "make install's command with prefix"
echo ok
