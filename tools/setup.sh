# Shared set-up of run.sh and test.sh: install missing Debian packages, configure and build.
# Sourced, not run: expects $ROOT to be the repository root.

dr_missing_packages() {
  local pkg missing=()
  while read -r pkg; do
    [[ -z "$pkg" || "$pkg" == \#* ]] && continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done < "$ROOT/tools/debian-packages.txt"
  echo "${missing[@]}"
}

dr_install_packages() {
  local missing
  missing=$(dr_missing_packages)
  [[ -z "$missing" ]] && return 0
  if [[ $(id -u) -eq 0 ]]; then
    echo "Installing Debian packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing. Install them with:"
    echo "  sudo apt-get install -y $missing"
    exit 1
  fi
}

# dr_build DIR [cmake options...] [-- targets...]
dr_build() {
  local dir="$1"; shift
  local opts=() targets=()
  while [[ $# -gt 0 && "$1" != "--" ]]; do opts+=("$1"); shift; done
  [[ "${1:-}" == "--" ]] && shift
  targets=("$@")
  if [[ ! -f "$dir/build.ninja" ]]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "${opts[@]}" || exit 1
  fi
  if [[ ${#targets[@]} -gt 0 ]]; then
    cmake --build "$dir" -j "$(nproc)" --target "${targets[@]}" || exit 1
  else
    cmake --build "$dir" -j "$(nproc)" || exit 1
  fi
}
