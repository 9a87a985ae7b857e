# What ./play and ./check share. Sourced, with $root set to the project's folder.

packages() {
    sed 's/#.*//' "$root/tools/packages.txt" | xargs -n 1
}

is_debian_12() {
    [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

install_missing_packages() {
    if ! is_debian_12; then
        # Said until a first build has been configured: the names differ elsewhere, so nothing can be looked up.
        if ! compgen -G "$root/build/*/build.ninja" >/dev/null; then
            echo "This is not Debian 12, so nothing is installed for you. Quillon needs the equivalents of:" >&2
            packages | xargs | fold -sw 100 >&2
        fi
        return
    fi

    local installed missing sudo=()
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }')
    mapfile -t missing < <(packages | grep -Fxvf <(echo "$installed"))
    [ "${#missing[@]}" -gt 0 ] || return 0

    echo "Installing: ${missing[*]}" >&2
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: talks on stderr, so that stdout is left to the program that runs next.
build() {
    (
        cd "$root"
        [ -f "build/$1/build.ninja" ] || cmake --preset "$1"
        cmake --build "build/$1" --target "${2:-all}"
    ) >&2
}
