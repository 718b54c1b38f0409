#!/usr/bin/env bash
# Installs what the browser check of the HTML page needs and the machine
# lacks: Debian's chromium (run headless and offline by the check) and
# python3 (the check's script uses its standard library only). Does nothing
# when both are present.
set -euo pipefail
bash "$(dirname "$0")/install-commands.sh" chromium python3
