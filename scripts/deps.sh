# The Debian packages the game, the key tool, the data writer and the tests need: one or more
# a line in scripts/deps.d/*.txt (text after # is a comment). Sourced by play.sh and test.sh;
# kz_install_deps installs only what is missing.
mapfile -t KZ_PACKAGES < <(cat "$(dirname "${BASH_SOURCE[0]}")"/deps.d/*.txt | sed 's/#.*//' | tr -s ' 	' '
' | grep -v '^$' | sort -u)

kz_install_deps() {
  local missing=()
  for p in "${KZ_PACKAGES[@]}"; do
    if [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" != "install ok installed" ]; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
