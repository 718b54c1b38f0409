#!/usr/bin/env bash
# Installs what the check of the sharded workflow (examples/snakemake)
# needs and the machine lacks: Debian's snakemake and python3. Does
# nothing when both are present.
set -euo pipefail
bash "$(dirname "$0")/install-commands.sh" snakemake python3
