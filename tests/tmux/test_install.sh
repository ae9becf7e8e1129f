# Installing with a prefix (what `make install PREFIX=DIR` runs) puts the program, and only
# the program, in DIR/bin.
source "$(dirname "$0")/lib.sh"

build=$(dirname "$PROGRAM")
cmake --install "$build" --prefix "$WORK/prefix" >"$WORK/log" 2>&1 || fail "cmake --install: $(cat "$WORK/log")"
[ -x "$WORK/prefix/bin/transport" ] || fail "no $WORK/prefix/bin/transport"
expect_eq "$(cd "$WORK/prefix" && find . -type f)" "./bin/transport" "the installed files"
expect_eq "$("$WORK/prefix/bin/transport" --version)" "$("$PROGRAM" --version)" "the installed program's version"
echo ok
