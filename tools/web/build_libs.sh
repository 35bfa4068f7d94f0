#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, FreeType, SDL2_image with
# nanosvg and stb, SDL2_ttf without HarfBuzz, SDL2_mixer for WAV and Ogg Vorbis
# through stb_vorbis, utf8proc) from
# Debian's source packages with Emscripten, static, into a prefix. Emscripten's
# own SDL ports download their sources, which a build here cannot do.
# The prefix is kept under build-web-libs/ (KELVARO_WEB_LIBS=DIR for another
# place, such as a CI cache), named by the pinned versions and by this script's
# commands (not its comments), so that a second run reuses it and a change of
# version or option builds afresh. Prints the prefix's path as its last line.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD

# source package=version, as Debian 12 has them
sources=(libsdl2=2.26.5+dfsg-1 freetype=2.12.1+dfsg-5+deb12u4 libsdl2-image=2.6.3+dfsg-1
         libsdl2-ttf=2.20.1+dfsg-2 libsdl2-mixer=2.6.2+dfsg-2 utf8proc=2.8.0-1)
key=$( (printf '%s\n' "${sources[@]}"; grep -v '^ *#' "$0") | sha256sum | cut -c1-12)
base=${KELVARO_WEB_LIBS:-$root/build-web-libs}
prefix=$base/prefix-$key
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

tools/deps.sh emscripten dpkg-dev
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# Progress goes to stderr: the last line of stdout is the prefix, for tools/web.sh.
say() { echo "build_libs: $*" >&2; }
say "building the browser build's libraries into $prefix (about 3.5 minutes, once)"
# apt-get source needs a deb-src entry for bookworm.
if ! grep -rqs '^\(Types: \)\?deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  say "adding /etc/apt/sources.list.d/kelvaro-src.sources (Debian's source packages, for apt-get source)"
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: bookworm\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' |
    $sudo tee /etc/apt/sources.list.d/kelvaro-src.sources >/dev/null
  $sudo apt-get update -qq
fi

export NODE_PATH=/usr/share/nodejs  # the linker's JS optimiser needs acorn
src=$base/src
work=$base/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$src" "$work" "$prefix"
cd "$src"
for s in "${sources[@]}"; do
  name=${s%%=*} version=${s#*=}
  say "fetching the source of $name $version"
  # apt checks the files against the signed archive index; dpkg-source's
  # warnings for want of the maintainers' keys go to the log.
  if [ ! -f "${name}_${version}.dsc" ]; then
    apt-get source --download-only -qq "$s" >"$work/fetch.log" 2>&1 || { cat "$work/fetch.log"; exit 1; }
  fi
  rm -rf "$work/$name"
  dpkg-source -x "${name}_${version}.dsc" "$work/$name" >"$work/fetch.log" 2>&1 ||
    { cat "$work/fetch.log"; exit 1; }
done

jobs=$(nproc)
build() {  # folder, cmake options...
  local dir=$1; shift
  say "building $dir"
  emcmake cmake -S "$work/$dir" -B "$work/$dir/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$work/$dir.log" 2>&1 || { tail -40 "$work/$dir.log"; exit 1; }
  cmake --build "$work/$dir/build-web" -j "$jobs" >>"$work/$dir.log" 2>&1 || { tail -40 "$work/$dir.log"; exit 1; }
  cmake --install "$work/$dir/build-web" >>"$work/$dir.log" 2>&1 || { tail -40 "$work/$dir.log"; exit 1; }
}
sdl=(-DSDL2_DIR="$prefix/lib/cmake/SDL2")
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build libsdl2-image "${sdl[@]}" -DSDL2IMAGE_VENDORED=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build libsdl2-ttf "${sdl[@]}" -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
build libsdl2-mixer "${sdl[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
build utf8proc -DUTF8PROC_ENABLE_TESTING=OFF
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
