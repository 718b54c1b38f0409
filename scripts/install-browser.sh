#!/usr/bin/env bash
# Installs what the browser checks of the HTML page need and the machine
# lacks: Debian's chromium (run headless and offline by the checks) and
# python3 (the static check's script uses its standard library only), and
# for the check of the explorer Debian's chromium-driver and
# python3-selenium (Debian's selenium imports under /usr/bin/python3).
# Does nothing when all are present.
set -euo pipefail
bash "$(dirname "$0")/install-commands.sh" chromium python3 chromedriver:chromium-driver
if ! /usr/bin/python3 -c "import selenium" >/dev/null 2>&1; then
  echo "Installing: python3-selenium"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends python3-selenium
fi
