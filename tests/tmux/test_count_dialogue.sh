# The count dialogue on the real program: the first prompt, error 106, Ctrl-C, and the
# terminal settings restored on every one of these ends.
source "$(dirname "$0")/lib.sh"

question="Введите количество поставщиков (2<=Na<=5)"

# A bad count line: the report on standard output and exit code 106.
tm_start
tm_wait_text "$question"
expect_eq "$(tm_row 1)" "$question" "first row"
tm_screen_colours | head -1 | grep -qF $'\e[92m\e[40mВведите' || fail "the prompt is not light green on black"
tm_type "2x"
tm_key Enter
expect_eq "$(tm_wait_exit)" 106 "exit code after a bad count"
tm_wait_text "Runtime error 106 at 0001:0001."
tm_check_stty
cleanup

# Ctrl-C at the second question: ^C and exit code 255.
WORK=$(mktemp -d)
tm_start
tm_wait_text "$question"
tm_type "3"
tm_key Enter
tm_wait_text "Введите количество потребителей (2<=Nb<=5)"
tm_type "4"
tm_key C-c
expect_eq "$(tm_wait_exit)" 255 "exit code after Ctrl-C"
expect_eq "$(tm_row 2)" "Введите количество потребителей (2<=Nb<=5)   4^C" "row 2 after Ctrl-C"
tm_check_stty
echo "ok"
