# The program in English in a real terminal: a whole run chosen by an English locale (LANG, with
# the character set from LC_CTYPE), every screen free of Cyrillic, the final screen read back
# and compared, exit code 0; and the first prompt in the language of each way of choosing it:
# --lang, LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and the C locale that ignores LANGUAGE.
source "$(dirname "$0")/lib.sh"

no_cyrillic() {  # what
  if tm_screen | grep -qP '[\x{0400}-\x{04FF}]'; then fail "$1: a Cyrillic letter on the screen"; fi
}

tm_start -- LC_ALL= LC_CTYPE=C.UTF-8 LANG=en_US.UTF-8
tm_wait_text "Enter the number of sources (2<=Na<=5)"
no_cyrillic "the count dialogue"
for value in 3 3 13 40 38 12 32 47 7 8 3 8 8 6 9 8 4; do
  tm_type "$value"
  tm_key Enter
done
for table in 1 2 3 4; do
  tm_wait_text "Table $table "
  tm_wait_text "Press any key"
  no_cyrillic "table $table"
  tm_type " "
  [ "$table" = 4 ] && break
  tm_wait_text "(+)"
  no_cyrillic "the loop of table $table"
  tm_type " "
done
tm_wait_text "The solution is optimal"

expected=$(cat <<'SCREEN'
Table 4        Balanced problem        The solution is optimal (any key)
┌───────╥───────┬───────┬───────╥────┐
│  \Bj  ║   B1  │   B2  │   B3  ║    │                          F1=607
│  Ai\  ║    12 │    32 │    47 ║alfa│                          F2=555
╞═══════╬═══════╪═══════╪═══════╬════╡                          F3=531
│   A1  ║ 7     │ 8     │ 3     ║ 0  │                          F4=527
│    13 ║     4 │       │     9 ║    │
├───────╫───────┼───────┼───────╫────┤
│   A2  ║ 8     │ 8     │ 6     ║ 1  │
│    40 ║     8 │    32 │       ║    │
├───────╫───────┼───────┼───────╫────┤
│   A3  ║ 9     │ 8     │ 4     ║ 1  │
│    38 ║       │       │    38 ║    │
╞═══════╬═══════╪═══════╪═══════╬════╡
│ betta ║ 7     │ 7     │ 3     ║    │
└───────╨───────┴───────┴───────╨────┘
SCREEN
)
tm_wait_rows 1 16 "$expected" "the final screen in English"
no_cyrillic "the final screen"
tm_type " "
expect_eq "$(tm_wait_exit)" 0 "exit code"
tm_check_stty

# The first prompt under each way of choosing the language.
english="Enter the number of sources"
russian="Введите количество поставщиков"
while IFS='|' read -r environment arguments wanted; do
  TRANSPORT_ARGS=$arguments tm_start -- LC_ALL= LC_CTYPE=C.UTF-8 $environment
  tm_wait_text "${!wanted}"
  tm_key C-c
  tm_wait_exit >/dev/null
done <<'CASES'
LANG=en_US.UTF-8|--lang ru|russian
LANG=ru_RU.UTF-8|--lang=en|english
LANG=ru_RU.UTF-8 LANGUAGE=en:ru||english
LANG=en_US.UTF-8 LANGUAGE=ru:en||russian
LANG=de_DE.UTF-8 LANGUAGE=de:en||english
LANG=C.UTF-8 LANGUAGE=en||russian
LANG=en_US.UTF-8 LC_MESSAGES=ru_RU.UTF-8||russian
LANG=ru_RU.UTF-8 LC_MESSAGES=en_GB.UTF-8||english
LANG=de_DE.UTF-8||russian
CASES
# LC_ALL before the others.
tm_start -- LC_ALL=en_US.UTF-8 LANG=ru_RU.UTF-8
tm_wait_text "Enter the number of"
tm_key C-c
tm_wait_exit >/dev/null
echo ok
