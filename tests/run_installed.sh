#!/usr/bin/env bash
# run_installed.sh BUILD SCRIPT: installs the game and its scripted player into a fresh prefix, moves the prefix
# elsewhere to show nothing points back at the build, then starts the installed game and plays the script with it.
set -euo pipefail
build=$1
script=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/first" >/dev/null
cmake --install "$build" --prefix "$scratch/first" --component drive >/dev/null
mv "$scratch/first" "$scratch/moved"
prefix=$scratch/moved

for file in bin/korvane lib/libAndroid_Korvane.so share/korvane/shaders/lit.glsl \
    share/applications/korvane.desktop share/icons/hicolor/scalable/apps/korvane.svg; do
    [ -e "$prefix/$file" ] || { echo "missing from the install: $file"; exit 1; }
done
grep -qx "Exec=$scratch/first/bin/korvane" "$prefix/share/applications/korvane.desktop" ||
    { echo "the launcher does not name the installed program"; exit 1; }

version=$("$prefix/bin/korvane" --version)
[ -n "$version" ] || { echo "korvane --version printed nothing"; exit 1; }
"$prefix/bin/korvane-drive" --data-dir "$scratch/data" "$script"
