# The largest values: six-digit stocks and needs, four-digit costs; the objective grows past
# 32 bits and the potentials run over the ruling, on the pane exactly as in the model.
source "$(dirname "$0")/lib.sh"
tm_whole_run $(entry_keys 3 3 999999 999999 999999 999999 999999 999999 9999 1000 5000 1 9999 2500 7777 3 9999)
echo ok
