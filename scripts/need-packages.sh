#!/usr/bin/env bash
# Makes sure the Debian packages named on the command line are installed: installs the
# missing ones when run as root, otherwise prints the line to run and fails. An installation
# says one line; apt's own output goes to a log (PACKAGES_LOG, or a new file in TMPDIR),
# shown when it fails.
set -euo pipefail
missing=()
for package in "$@"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  log=${PACKAGES_LOG:-$(mktemp --tmpdir transport-packages.XXXXXX.log)}
  echo "Installing ${missing[*]} (log: $log)"
  export DEBIAN_FRONTEND=noninteractive
  if ! { apt-get update -qq && apt-get install -y -qq "${missing[@]}"; } </dev/null >"$log" 2>&1; then
    cat "$log" >&2
    echo "Installing ${missing[*]} failed (log: $log)" >&2
    exit 1
  fi
else
  echo "These packages are needed: ${missing[*]}. Install them with:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
