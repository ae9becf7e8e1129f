# A closed 3x3 problem that takes four tables: at every key wait of the whole run the pane
# shows the console model's screen, glyph for glyph and colour for colour.
source "$(dirname "$0")/lib.sh"
tm_whole_run $(entry_keys 3 3 13 40 38 12 32 47 7 8 3 8 8 6 9 8 4)
echo ok
