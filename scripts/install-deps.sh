#!/usr/bin/env bash
# Installs with apt-get whatever the build needs and the machine lacks.
# Sourced by demo.sh and test.sh; extra package names may be passed.
set -euo pipefail

quorin_packages=(cmake ninja-build g++ libboost-filesystem-dev libboost-system-dev
                 libgtest-dev libgmock-dev libbenchmark-dev libisal-dev nlohmann-json3-dev "$@")

missing=()
for package in "${quorin_packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
