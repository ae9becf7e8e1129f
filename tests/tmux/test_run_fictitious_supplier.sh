# Five typed suppliers and needs above the stocks: a sixth, fictitious supplier, the table down
# to row 25. At the end the screen scrolls up by one row (its last row is not blank) and the
# table stays in the pane.
source "$(dirname "$0")/lib.sh"
tm_whole_run $(entry_keys 5 3 8 11 5 28 32 38 13 44 3 7 6 2 9 7 6 4 5 6 1 7 5 3 6)
echo ok
