# A terminal the program cannot use: a clear message on standard error, exit code 2, the
# terminal's screen and settings left alone.
source "$(dirname "$0")/lib.sh"

# With no terminal at all, as under CI: standard input is named first.
status=0
"$PROGRAM" </dev/null >"$WORK/out" 2>"$WORK/err" || status=$?
expect_eq "$status" 2 "exit code without a terminal"
expect_eq "$(cat "$WORK/out")" "" "standard output without a terminal"
grep -q "^transport: " "$WORK/err" || fail "no message without a terminal: $(cat "$WORK/err")"

# In a pane: what is wrong | the shell's prelude | redirections | the message
cases=(
  "standard input||</dev/null|transport: стандартный ввод не терминал; программа работает только в терминале"
  "standard output||>$WORK/out|transport: стандартный вывод не терминал; программа работает только в терминале"
  "TERM=dumb|export TERM=dumb||transport: терминал TERM=dumb не умеет ставить курсор; нужен, например, xterm"
  "no TERM|unset TERM||transport: не задана переменная TERM; нужен терминал, умеющий ставить курсор"
)
for case in "${cases[@]}"; do
  IFS='|' read -r what RUN_PRELUDE RUN_REDIRECTS message <<<"$case"
  : >"$WORK/out"
  tm_start
  expect_eq "$(tm_wait_exit)" 2 "exit code ($what)"
  expect_eq "$(cat "$WORK/stderr")" "$message" "the message ($what)"
  expect_eq "$(tm_screen | tr -d ' \n')" "" "the pane ($what)"
  expect_eq "$(cat "$WORK/out")" "" "what went to standard output ($what)"
  tm_check_stty
  "${TM[@]}" kill-server
  rm -f "$WORK/rc"
done
echo ok
