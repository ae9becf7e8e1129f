# Zero stocks and needs beside non-zero ones: zero shipments in the basis, three tables.
source "$(dirname "$0")/lib.sh"
tm_whole_run $(entry_keys 3 3 0 20 0 10 0 10 5 1 3 2 4 6 3 8 1)
echo ok
