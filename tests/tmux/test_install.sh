# Installing with a prefix (what `make install PREFIX=DIR` runs) puts the program in DIR/bin
# and, when make web has built the page, the page in DIR/share/transport, where the installed
# program finds it for --scorm; nothing else.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$PROGRAM")
cmake --install "$build" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
[ -x "$WORK/prefix/bin/transport" ] || fail "no $WORK/prefix/bin/transport"
page=$(sed -n 's/^TRANSPORT_INSTALL_PAGE:FILEPATH=//p' "$build/CMakeCache.txt")
if [ -f "$page" ]; then
  expect_eq "$(cd "$WORK/prefix" && find . -type f | sort)" $'./bin/transport\n./share/transport/transport.html' "the installed files"
  cmp -s "$page" "$WORK/prefix/share/transport/transport.html" || fail "the installed page differs from $page"
  printf '2 2\n30 20\n25 25\n1 2\n2 5\n' > "$WORK/p.txt"
  "$WORK/prefix/bin/transport" --scorm "$WORK/p.zip" "$WORK/p.txt" >"$WORK/log" 2>&1 ||
    fail "the installed program packs the installed page: $(cat "$WORK/log")"
else
  expect_eq "$(cd "$WORK/prefix" && find . -type f)" "./bin/transport" "the installed files"
fi
expect_eq "$("$WORK/prefix/bin/transport" --version)" "$("$PROGRAM" --version)" "the installed program's version"
echo ok
