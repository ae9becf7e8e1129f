# Stock 55 over need 45: the open problem waits for a key and is drawn again with a fictitious
# consumer; the pane equals the model at every key wait.
source "$(dirname "$0")/lib.sh"
tm_whole_run $(entry_keys 2 3 30 25 20 15 10 4 2 4 3 5 1)
echo ok
