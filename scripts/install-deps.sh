#!/bin/sh
# Installs what the build needs, by Debian package name. Quick when all is there.
set -eu
PACKAGES="cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev libxml2-dev libssl-dev"
# Image sizes and the font list of the reference host.
PACKAGES="$PACKAGES libpng-dev libjpeg-dev libgif-dev libfontconfig-dev"
# Fetching a style sheet by its address.
PACKAGES="$PACKAGES libcurl4-openssl-dev"
# The style sheet fetch tests serve pages with a small local HTTP server.
PACKAGES="$PACKAGES python3"
# The Qt renderer and a CJK font so Japanese texts render.
PACKAGES="$PACKAGES qt6-base-dev fonts-noto-cjk"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
