# A run that a signal ends (the window closed: SIGHUP; SIGTERM, SIGQUIT, SIGUSR1, SIGPIPE) keeps
# its transcript: the screens up to the last one shown, each whole, then a line of dashes and
# a last line that names the signal, in the run's language; the program still dies of the
# signal (exit status 128 + its number), the terminal put back. Ctrl-C's transcript ends the
# same way with a line of its own (exit code 255). The file of --save is whole (the problem
# entered) or absent (the entry not done).
source "$(dirname "$0")/lib.sh"

dashes=$(printf -- '-%.0s' {1..80})
# A closed 3x3 problem that takes four tables, and a 2x3 one that is typed.
problem=(3 3 13 40 38 12 32 47 7 8 3 8 8 6 9 8 4)
typed=(2 3 30 25 20 15 10 4 2 4 3 5 1)

# The problem's numbers as a problem file.
problem_file() { printf '%s %s\n' "$1" "$2"; shift 2; echo "$*"; }

# case: signals sent (comma between them, - for none) | exit status | how: "file" (the
# problem read from a file, as transport --transcript FILE PROBLEM) or "typed" (with --save) |
# language | the keys after the problem is in | what the last line says
cases=(
  "HUP|129|file|ru|Space Space|Решение прервано: программу завершил сигнал SIGHUP."
  "HUP,HUP|129|file|ru|Space|Решение прервано: программу завершил сигнал SIGHUP."
  "TERM|143|typed|ru|Space|Решение прервано: программу завершил сигнал SIGTERM."
  "QUIT|131|typed|en|Space Space|The run was cut short: the program was ended by the signal SIGQUIT."
  "PIPE|141|typed|ru||Решение прервано: программу завершил сигнал SIGPIPE."
  "USR1|138|typing|ru|2|Решение прервано: программу завершил сигнал SIGUSR1."
  "-|255|typed|ru|Space C-c|Решение прервано клавишей Ctrl-C."
)
# No core files from SIGQUIT.
RUN_PRELUDE="ulimit -c 0"
for case in "${cases[@]}"; do
  IFS='|' read -r signals status how lang keys last <<<"$case"
  WORK=$(mktemp -d)
  numbers=("${problem[@]}")
  [ "$how" = file ] || numbers=("${typed[@]}")
  problem_file "${numbers[@]}" >"$WORK/problem.txt"
  options=()
  [ "$lang" = en ] && options=(--lang=en)
  # The screens the terminal must show: the model's, the problem typed, then the keys. A run
  # from a file waits first where the typed one waits once the problem is in.
  entry=$(entry_keys "${numbers[@]}")
  [ "$how" = typing ] && entry=$(entry_keys "${numbers[@]:0:4}")
  model_run "${options[@]}" $entry $keys
  first=0
  args="--transcript $WORK/live.tr ${options[*]}"
  if [ "$how" = file ]; then
    first=$(model_run "${options[@]}" $entry && echo "${#MODEL_STEPS[@]}")
    model_run "${options[@]}" $entry $keys
    args="$args $WORK/problem.txt"
  else
    args="$args --save $WORK/saved.txt"
  fi
  TRANSPORT_ARGS=$args tm_start
  if [ "$status" = 255 ]; then
    tm_play "$first" "${#MODEL_STEPS[@]}"
  else
    expect_eq "$MODEL_END" waiting "the model's run up to the signal ($case)"
    tm_play_to_end "$first"
    pid=$(tm_program_pid)
    for signal in ${signals//,/ }; do kill -s "$signal" "$pid" 2>/dev/null || true; done
  fi
  expect_eq "$(tm_wait_exit)" "$status" "exit status ($case)"
  tm_check_stty
  expect_eq "$(cat "$WORK/stderr")" "" "standard error ($case)"
  [ -f "$WORK/live.tr" ] || fail "no transcript ($case)"
  iconv -f UTF-8 -t UTF-8 "$WORK/live.tr" >/dev/null || fail "the transcript is not UTF-8 ($case)"
  expect_eq "$(tail -n 2 "$WORK/live.tr")" "$dashes
$last" "the transcript's end ($case)"
  head -n -2 "$WORK/live.tr" >"$WORK/body"
  # The screens shown: up to the signal the transcript is what --solve writes for the problem,
  # cut where a screen (or the step told after it) ends; the screen of the typing, or the one
  # Ctrl-C wrote "^C" on, is kept as it was shown.
  tm_screen | sed 's/ *$//' | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$WORK/shown"
  if [ "$how" = typing ]; then
    cmp -s "$WORK/shown" "$WORK/body" ||
      fail "the transcript of a run cut short in the typing is not the screen shown: $(diff "$WORK/shown" "$WORK/body" | head -5)"
  else
    if [ "$status" = 255 ]; then
      cut=$(grep -n "^$dashes\$" "$WORK/body" | tail -1 | cut -d: -f1)
      tail -n +"$((cut + 1))" "$WORK/body" >"$WORK/final"
      cmp -s "$WORK/shown" "$WORK/final" ||
        fail "the transcript's last screen is not the one Ctrl-C left: $(diff "$WORK/shown" "$WORK/final" | head -5)"
      head -n "$((cut - 1))" "$WORK/body" >"$WORK/before"
      mv "$WORK/before" "$WORK/body"
    fi
    # --solve's first plan's construction (a line and its dashes before table 1's screens) is
    # not on the console: the transcript has no such line.
    "$PROGRAM" "${options[@]}" --solve "$WORK/problem.txt" | tail -n +2 |
      sed -E '/^(Первый план|First plan) \(/{N;d}' >"$WORK/solved"
    lines=$(wc -l <"$WORK/body")
    cmp -s <(head -n "$lines" "$WORK/solved") "$WORK/body" ||
      fail "the transcript is not the start of the whole solution ($case): $(diff <(head -n "$lines" "$WORK/solved") "$WORK/body" | head -5)"
    expect_eq "$(sed -n "$((lines + 1))p" "$WORK/solved")" "$dashes" "the transcript's cut at the end of a screen ($case)"
    # Each key passed a pause: its screen is there, and the one the run waited at.
    words=($keys)
    screens=$(grep -c "^Таблица N[0-9]\|^Table [0-9]" "$WORK/body" || true)
    [ "$screens" -ge "${#words[@]}" ] || fail "$screens screens in the transcript after ${#words[@]} pauses ($case)"
  fi
  case $how in
    typed)
      [ -f "$WORK/saved.txt" ] || fail "no --save file ($case)"
      "$PROGRAM" --solve "$WORK/saved.txt" >/dev/null || fail "the --save file does not read back ($case)"
      ;;
    typing) [ ! -e "$WORK/saved.txt" ] || fail "a --save file of a problem not entered ($case)" ;;
  esac
  expect_eq "$(ls -A "$WORK" | grep -c '^\..*transport-' || true)" 0 "hidden files left ($case)"
  cleanup
done
echo ok
