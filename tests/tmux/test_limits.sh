# Routes with a capacity typed with --limits in a real terminal, each screen against the console
# model told the same option: after the costs every route's limit (Enter alone: none, a
# seventh digit refused until Backspace takes it), the run by the bounded method with its
# saturated cell and its flip to the optimum F3=380, --save writing the block limits; and the
# saved file run as transport FILE, its screens those of the typed run from the first pause on.
source "$(dirname "$0")/lib.sh"

# Stocks 30 50 10, needs 20 40 30, costs 3 3 8 / 8 2 8 / 3 7 9; A1 - B2 at most 5, A2 - B3 at
# most 20 (typed 2000000, refused, Backspace twice and Enter), the rest without a limit.
values=(3 3 30 50 10 20 40 30 3 3 8 8 2 8 3 7 9)
limits=(Enter 5 Enter Enter Enter Enter 2 0 0 0 0 0 0 Enter BSpace BSpace BSpace BSpace BSpace Enter Enter Enter Enter)
model_run --limits $(entry_keys "${values[@]}") "${limits[@]}" $(printf 'Space %.0s' {1..12})
expect_eq "$MODEL_END" "exit 0" "the model's run of the typed 3x3 with limits"
rm -f "$WORK/rc"
TRANSPORT_ARGS="--limits --save $WORK/saved.txt" tm_start
tm_play_to_end 0
tm_row 1 | grep -qF "Решение оптимально" || fail "the run ends optimal"
tm_row 5 | grep -qF "F3=380" || fail "F3=380 on the last table"
# A1 - B2's limit in the double rule above it, A2 - B3's in the rule above row 2.
tm_rows 5 5 | grep -qF "╬═══════╪═════5═╪═══════╬" || fail "A1 - B2's limit 5 in its rule line"
tm_rows 8 8 | grep -qF "╫───────┼───────┼────20─╫" || fail "A2 - B3's limit 20 in its rule line"
grep -qxF "limits" "$WORK/saved.txt" || fail "the saved file has no block limits"
grep -qF " -  5  -" "$WORK/saved.txt" || fail "the saved limits of row A1: $(cat "$WORK/saved.txt")"
grep -qF " -  - 20" "$WORK/saved.txt" || fail "the saved limits of row A2: $(cat "$WORK/saved.txt")"
"${TM[@]}" kill-server >/dev/null 2>&1 || true

# The saved file runs as the typed problem: from its first pause on, the typed run's screens.
model_run --limits $(entry_keys "${values[@]}") "${limits[@]}" $(printf 'Space %.0s' {1..12})
typed=0
while [ "${MODEL_STEPS[typed]%% *}" != Space ]; do typed=$((typed + 1)); done
rm -f "$WORK/rc"
TRANSPORT_ARGS="$WORK/saved.txt" tm_start
tm_play_to_end "$typed"
