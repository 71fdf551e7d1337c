#!/bin/sh
# Makes sure the Debian packages the build and the tests need are installed:
# installs them when run as root, otherwise prints the line to run and fails.
set -eu
# libcli11-dev: the command-line parser, header-only, needed to build the
# program. libcerf-dev: the Faddeeva function of the P.368 method, linked by
# the program. libflint-arb-dev: needed by the tests only (the
# arbitrary-precision oracle of the P.368 special functions), listed here
# until the runtime and test lists are separate.
packages="cmake make g++ pkg-config libncurses-dev libcli11-dev libgtest-dev libbenchmark-dev libvterm-dev libcerf-dev libflint-arb-dev"
case "${1:-}" in
    --fuzz) packages="$packages clang libclang-rt-dev" ;;
    --lint) packages="$packages clang-format clang-tidy" ;;
esac
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -q --no-install-recommends $missing </dev/null ||
        { apt-get update -q </dev/null && apt-get install -y -q --no-install-recommends $missing </dev/null; }
else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install$missing" >&2
    exit 1
fi
