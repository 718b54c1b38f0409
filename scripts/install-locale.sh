#!/usr/bin/env bash
# Makes the de_DE.UTF-8 locale available (decimal comma, "." grouping), for
# the test of reports written with Use_Locale_Settings. Installs Debian's
# locales package when missing; does nothing when the locale is present.
set -euo pipefail

locale_name=de_DE.UTF-8

# grep reads the whole list (no -q), so that locale -a never dies of a
# closed pipe under pipefail.
has_locale() { locale -a 2>/dev/null | grep -ix 'de_DE\.utf-\?8' >/dev/null; }

has_locale && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q 'install ok installed'; then
  echo "Installing: locales"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends locales
fi

# Listed in locale.gen as well, so that a later locale-gen keeps it.
if [ -f /etc/locale.gen ]; then
  "${sudo_cmd[@]}" sed -i "s/^# *\(${locale_name//./\\.} UTF-8\)/\1/" /etc/locale.gen
  grep -q "^${locale_name//./\\.} UTF-8" /etc/locale.gen ||
    echo "$locale_name UTF-8" | "${sudo_cmd[@]}" tee -a /etc/locale.gen >/dev/null
fi
echo "Generating locale: $locale_name"
"${sudo_cmd[@]}" localedef -i de_DE -f UTF-8 "$locale_name"
has_locale
