# A locale whose character set has no Cyrillic (LC_ALL=C, LANG=C, a locale that is not
# installed): every text of the screen in the Latin transliteration, one letter for one, and
# the ruling in + - | =, so that the screen keeps the model's layout cell for cell.
source "$(dirname "$0")/lib.sh"
export LC_ALL=C.UTF-8  # for the script itself: sed and ${#} count UTF-8 characters

# The model's screens (UTF-8, code page 866 glyphs) as an ASCII terminal must show them.
cyrillic='АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя'
latin='ABVGDEEZZIJKLMNOPRSTUFHCCSS"Y'"'"'EUAabvgdeezzijklmnoprstufhccss"y'"'"'eua'
corners='┤╡╢╖╕╣╗╝╜╛┐└┴┬├┼╞╟╚╔╩╦╠╬╧╨╤╥╙╘╒╓╫╪┘┌'
pluses=$(printf "%${#corners}s" '' | tr ' ' '+')
[ ${#cyrillic} = 66 ] && [ ${#latin} = 66 ] || fail "the test's own letter table is wrong"
ascii_screen() {
  sed -n 2,26p "$MODEL/screen.$1" | sed -e "y/$cyrillic/$latin/" -e "y/$corners/$pluses/" \
    -e 'y/─═│║№/-=||N/' -e 's/ *$//'
}

# Waits (bounded) until the pane's 25 rows and its cursor are those of model screen N.
expect_ascii_screen() {
  local n=$1 want cursor k
  want=$(ascii_screen "$n")
  cursor=$(sed -n 1p "$MODEL/screen.$n" | awk '{ print $2 - 1 "," $3 - 1 }')
  for ((k = 0; k < 500; k++)); do
    if [ "$(tm_screen | head -25 | sed 's/ *$//')" = "$want" ] &&
       [ "$("${TM[@]}" display-message -p -t t '#{cursor_x},#{cursor_y}')" = "$cursor" ]; then
      return 0
    fi
    sleep 0.02
  done
  echo "--- the model's screen $n in ASCII ---" >&2
  echo "$want" >&2
  fail "the pane never showed the model's screen $n in ASCII"
}

# LC_ALL=C: a whole run of a closed 2x2 problem, screen by screen.
model_run $(entry_keys 2 2 30 20 25 25 4 2 3 5) $(printf 'Space %.0s' {1..10})
expect_eq "$MODEL_END" "exit 0" "the model's run"
tm_start 80 26 -- LC_ALL=C
expect_ascii_screen 0
expect_eq "$(tm_row 1)" "Vvedite kolicestvo postavsikov (2<=Na<=5)" "the first prompt"
for ((s = 0; s < ${#MODEL_STEPS[@]}; s++)); do
  expect_ascii_screen "$s"
  read -r name count <<<"${MODEL_STEPS[s]}"
  tm_send_step "$name" "$count"
done
expect_eq "$(tm_wait_exit 200)" 0 "the exit code"
# The last screen stays, with the cursor on the line below it.
want=$(ascii_screen ${#MODEL_STEPS[@]})
for ((k = 0; k < 500; k++)); do
  [ "$(tm_screen | head -25 | sed 's/ *$//')" = "$want" ] &&
    [ "$("${TM[@]}" display-message -p -t t '#{cursor_x},#{cursor_y}')" = "0,25" ] && break
  sleep 0.02
done
((k < 500)) || fail "the last screen after the end is not the model's in ASCII"
tm_screen | grep -qF "Resenie optimal'no" || fail "no Resenie optimal'no"
tm_check_stty
cleanup

# LANG=C (LC_ALL empty) and a locale that is not installed: the same first prompt.
for locale in "LANG=C LC_ALL=" "LC_ALL=xx_NO.UTF-8"; do
  WORK=$(mktemp -d)
  model_run 2 Enter
  tm_start -- $locale
  expect_ascii_screen 0
  expect_eq "$(tm_row 1)" "Vvedite kolicestvo postavsikov (2<=Na<=5)" "the first prompt with $locale"
  tm_type 2
  tm_key Enter
  expect_ascii_screen 2
  tm_row 2 | grep -q "^Vvedite kolicestvo potrebitelej (2<=Nb<=5)" || fail "the second prompt with $locale"
  tm_key C-c
  expect_eq "$(tm_wait_exit)" 255 "the exit code after Ctrl-C with $locale"
  cleanup
done
echo ok
