#!/usr/bin/env bash
# Installs what the check of the sharded workflow (examples/snakemake)
# needs and the machine lacks: Debian's snakemake and python3. Does
# nothing when both are present.
set -euo pipefail

missing=()
command -v snakemake >/dev/null 2>&1 || missing+=(snakemake)
command -v python3 >/dev/null 2>&1 || missing+=(python3)
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
