#!/usr/bin/env bash
# Installs with apt-get the Debian packages of the commands the machine
# lacks; does nothing when every command is present.
#
# usage: install-commands.sh COMMAND[:PACKAGE]...   (PACKAGE defaults to COMMAND)
set -euo pipefail

missing=()
for wanted in "$@"; do
  command="${wanted%%:*}" package="${wanted#*:}"
  command -v "$command" >/dev/null 2>&1 || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
