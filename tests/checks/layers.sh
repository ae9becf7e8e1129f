#!/usr/bin/env bash
# The house in layers: a file of one folder includes only its own folder and the folders
# below it. Prints every include that points upwards and fails if there is one.
set -u
cd "$(dirname "$0")/../.."
layers=(model console terminal table solver control web)
rank() {
  local k
  for k in "${!layers[@]}"; do [ "${layers[$k]}" = "$1" ] && { echo "$k"; return; }; done
  echo -1
}
bad=0
for folder in "${layers[@]}"; do
  [ -d "$folder" ] || continue
  own=$(rank "$folder")
  while IFS=: read -r file line text; do
    target=$(sed -n 's/.*#include "\([a-z_]*\)\/.*/\1/p' <<<"$text")
    [ -n "$target" ] || continue
    other=$(rank "$target")
    if [ "$other" -lt 0 ] || [ "$other" -gt "$own" ]; then
      echo "$file:$line includes a layer above its own: $text"
      bad=1
    fi
  done < <(grep -n '#include "' -r "$folder" --include='*.h' --include='*.cpp' --include='*.inc' || true)
done
[ "$bad" = 0 ] && echo "layers: no include points upwards"
exit "$bad"
