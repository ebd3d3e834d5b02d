# Shared by run.sh, test.sh and CI, which source it from the repository's root.

# Installs whatever of scripts/packages.txt is missing.
install_packages() {
    local wanted missing=() package
    mapfile -t wanted < <(grep -v '^#' scripts/packages.txt)
    if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
        if [ ! -d build ]; then
            echo "This is not Debian 12. Emberdelve needs your system's equivalents of these packages:"
            printf '  %s\n' "${wanted[@]}"
        fi
        return
    fi
    for package in "${wanted[@]}"; do
        # Node is often installed by other means, and Debian's would then clash with it.
        if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) = installed* ]] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_icons() {
    if cmp -s package-lock.json node_modules/.installed-lock; then return; fi
    echo "Installing: the icons of package.json"
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.installed-lock
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_packages
    install_icons
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build "build/$preset" --target "$@"
}
