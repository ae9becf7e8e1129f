#!/usr/bin/env bash
# The house in layers: a file of one folder includes only its own folder and the folders it may
# use (the same graph as CMakeLists.txt, whose link check holds the calls to it): texts/ holds
# every text and shows none, solver/ knows nothing of the console, table/ draws solver/'s
# results on the console but never reaches the real terminal, the run knows nothing of
# practice, the reports or the command line, and only cli/ (the program's entry and its
# messages in the locale's character set) reaches terminal/.
# Prints every include that breaks this and fails if there is one.
set -u
cd "$(dirname "$0")/../.."
declare -A uses=(
  [model]="model"
  [texts]="model texts"
  [solver]="model texts solver"
  [record]="model texts solver record"
  [console]="model console"
  [terminal]="model texts console terminal"
  [table]="model texts solver console table"
  [files]="model texts solver console files"
  [run]="model texts solver console table run"
  [practice]="model texts solver console table run practice"
  [explain]="model texts solver console table run explain"
  [session]="model texts solver console table files run practice explain session"
  [reports]="model texts solver record console table files run practice explain session reports"
  [generator]="model texts solver record console table files run practice explain session reports generator"
  [exports]="model texts solver record console table files run practice explain session reports generator exports"
  [cli]="model texts solver record console terminal table files run practice explain session reports generator exports cli"
  [web]="model texts solver record console terminal table files run practice explain session reports generator exports cli web"
)
bad=0
for folder in "${!uses[@]}"; do
  [ -d "$folder" ] || { echo "layers: no folder $folder/"; bad=1; continue; }
  while IFS=: read -r file line text; do
    target=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"$text")
    [ -n "$target" ] || continue
    case " ${uses[$folder]} " in *" $target "*) continue ;; esac
    echo "$file:$line includes $target/, which $folder/ may not use: $text"
    bad=1
  done < <(grep -n '#include "' -r "$folder" --include='*.h' --include='*.cpp' --include='*.inc' || true)
done
# Every folder of the program's code is in the graph.
for dir in */; do
  dir=${dir%/}
  case " ${!uses[*]} tests bench fuzz scripts build " in *" $dir "*) continue ;; esac
  [[ "$dir" == build* ]] && continue
  if compgen -G "$dir/*.cpp" >/dev/null || compgen -G "$dir/*.h" >/dev/null; then
    echo "layers: $dir/ holds code but is not in the graph"; bad=1
  fi
done
[ "$bad" = 0 ] && echo "layers: every include stays within the layers its folder may use"
exit "$bad"
