# A degenerate plan completed with a grey zero; the entry edited on the way: a count line
# taken back with Esc and Backspace, a stock with Backspace, letters ignored in a cost field.
source "$(dirname "$0")/lib.sh"
tm_whole_run 45 Escape 1 BSpace 2 Enter 2 Enter 1 7 BSpace 0 Enter $(entry_keys 20 10 20) \
  x 1 Enter $(entry_keys 5 3 2)
echo ok
