#!/usr/bin/env bash
# The house in layers: a file of one folder includes only its own folder and the folders it may
# use. The layers are not one straight order: solver/ knows nothing of the console, table/ draws
# solver/'s results on the console but never reaches the real terminal, and of control/ only
# the program's entry (main) and its messages in the locale's character set reach terminal/.
# Prints every include that breaks this and fails if there is one.
set -u
cd "$(dirname "$0")/../.."
declare -A uses=(
  [model]="model"
  [console]="console model"
  [terminal]="terminal console model"
  [solver]="solver model"
  [table]="table solver console model"
  [control]="control table solver console model"
  [web]="web control table solver console model"
)
# The files of control/ that may reach terminal/ besides those above.
terminal_users=" control/main.cpp control/messages.cpp "
bad=0
for folder in "${!uses[@]}"; do
  [ -d "$folder" ] || continue
  while IFS=: read -r file line text; do
    target=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"$text")
    [ -n "$target" ] || continue
    case " ${uses[$folder]} " in *" $target "*) continue ;; esac
    if [ "$target" = terminal ] && [[ "$terminal_users" == *" $file "* ]]; then continue; fi
    echo "$file:$line includes $target/, which $folder/ may not use: $text"
    bad=1
  done < <(grep -n '#include "' -r "$folder" --include='*.h' --include='*.cpp' --include='*.inc' || true)
done
[ "$bad" = 0 ] && echo "layers: every include stays within the layers its folder may use"
exit "$bad"
