#!/usr/bin/env bash
# Renders the sprites that carry words or letters to PNG at twice their manifest size:
# the privacy-policy pill (one frame per language) and the language badges.
# The button faces are drawn as SVG here and the words are set on them with ImageMagick,
# so every label can be remade after a wording or colour change. Run from anywhere:
#   tools/art/render_labels.sh
# Needs rsvg-convert (Debian: librsvg2-bin), convert (Debian: imagemagick) and pngquant.
# The PNGs are quantised (pngquant, quality 80-95): a third of the size in the browser's first
# download, with no difference to see at the size the game draws them.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
out="$root/assets/sprites"
font="$root/assets/fonts/Lato-Black.ttf"

for tool in rsvg-convert convert pngquant; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "render_labels: $tool is missing (apt-get install librsvg2-bin imagemagick pngquant)" >&2
    exit 1
  fi
done
if [ ! -f "$font" ]; then
  echo "render_labels: font not found: $font" >&2
  exit 1
fi
if [ ! -d "$out" ]; then
  echo "render_labels: sprite folder not found: $out" >&2
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Width in pixels of a line of text at a point size, outline included.
text_width() {  # text pointsize strokewidth
  convert -font "$font" -pointsize "$2" -stroke black -strokewidth "$3" label:"$1" -format '%w' info:
}

# Largest point size, up to max, at which the text fits in the given width.
fit_pointsize() {  # text max min width strokewidth
  local size=$2
  while [ "$size" -gt "$3" ] && [ "$(text_width "$1" "$size" "$5")" -gt "$4" ]; do
    size=$((size - 1))
  done
  echo "$size"
}

# Sets white text with a coloured outline, centred, nudged up by dy pixels to sit on a button face.
label() {  # background text pointsize outline strokewidth dy result
  convert "$1" -font "$font" -pointsize "$3" -gravity center \
    -stroke "$4" -strokewidth "$5" -fill "$4" -annotate "+0-$6" "$2" \
    -stroke none -fill white -annotate "+0-$6" "$2" "$7"
}

# ---- privacy-policy pill, 264x76: a finger-sized target ---------------------
cat >"$tmp/pill.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="264" height="76" viewBox="0 0 264 76">
  <defs>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="3.5" x2="0" y2="67">
      <stop offset="0" stop-color="#6CC0FF"/>
      <stop offset="1" stop-color="#2A7FDB"/>
    </linearGradient>
    <linearGradient id="gloss" gradientUnits="userSpaceOnUse" x1="0" y1="6" x2="0" y2="33">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.5"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <rect x="1.5" y="1.5" width="261" height="73" rx="36.5" ry="36.5" fill="#1A5BA8" stroke="#0D3F86" stroke-width="2"/>
  <rect x="4" y="3.5" width="256" height="63.5" rx="31.5" ry="31.5" fill="url(#face)"/>
  <rect x="24" y="6" width="216" height="24" rx="12" ry="12" fill="url(#gloss)"/>
</svg>
SVG
rsvg-convert -w 528 -h 152 "$tmp/pill.svg" -o "$tmp/pill.png"

privacy=("Privacy Policy" "Política de privacidad" "Política de privacidade" "Datenschutz"
         "Confidentialité" "Privacy" "Privacybeleid")
for i in "${!privacy[@]}"; do
  text=${privacy[$i]}
  size=$(fit_pointsize "$text" 46 20 440 5)
  label "$tmp/pill.png" "$text" "$size" "#0D3F86" 5 4 "$out/oPrivPolicy_$i.png"
done

# ---- language badges, 150x150 ---------------------------------------------
badge_svg() {  # light dark edge outline
  cat <<SVG
<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">
  <defs>
    <linearGradient id="face" gradientUnits="userSpaceOnUse" x1="0" y1="6" x2="0" y2="139">
      <stop offset="0" stop-color="$1"/>
      <stop offset="1" stop-color="$2"/>
    </linearGradient>
    <linearGradient id="gloss" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="70">
      <stop offset="0" stop-color="#FFFFFF" stop-opacity="0.55"/>
      <stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/>
    </linearGradient>
  </defs>
  <circle cx="75" cy="75" r="73" fill="$3" stroke="$4" stroke-width="2.5"/>
  <circle cx="75" cy="71" r="68" fill="url(#face)"/>
  <circle cx="75" cy="71" r="60" fill="none" stroke="#FFFFFF" stroke-width="3" opacity="0.35"/>
  <ellipse cx="75" cy="40" rx="46" ry="26" fill="url(#gloss)"/>
</svg>
SVG
}

codes=(EN ES PT DE FR IT NL)
# light, dark, edge, outline for each badge
colours=("#6CC0FF #1F6FD6 #154A9A #0C2E66"
         "#FF7A6B #E03A30 #B71C1C #7F1010"
         "#7EE35C #27A844 #17782C #0F5520"
         "#FFC04D #F57C00 #B85A00 #7F3C00"
         "#B98AF7 #7442D6 #4B1F96 #35146E"
         "#4FE0D0 #15A497 #0E7D73 #085A53"
         "#FF8FC0 #E0407E #A8205A #751040")
for i in "${!codes[@]}"; do
  read -r light dark edge outline <<<"${colours[$i]}"
  badge_svg "$light" "$dark" "$edge" "$outline" >"$tmp/badge.svg"
  rsvg-convert -w 300 -h 300 "$tmp/badge.svg" -o "$tmp/badge.png"
  size=$(fit_pointsize "${codes[$i]}" 136 60 210 10)
  label "$tmp/badge.png" "${codes[$i]}" "$size" "$outline" 10 8 "$out/spr_lang_$i.png"
done

# The "completed" marker laid over a badge: a dimming disc and a big check mark.
cat >"$tmp/done.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="150" height="150" viewBox="0 0 150 150">
  <circle cx="75" cy="75" r="74" fill="#0B1A2E" opacity="0.55"/>
  <path d="M41 78 L65 102 L111 50" fill="none" stroke="#FFFFFF" stroke-width="27" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M41 78 L65 102 L111 50" fill="none" stroke="#0F5520" stroke-width="21" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M41 78 L65 102 L111 50" fill="none" stroke="#3FCB4F" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>
  <path d="M44 75 L65 96" fill="none" stroke="#A6F29A" stroke-width="4" stroke-linecap="round" opacity="0.8"/>
</svg>
SVG
rsvg-convert -w 300 -h 300 "$tmp/done.svg" -o "$out/spr_lang_7.png"

for png in "$out"/oPrivPolicy_*.png "$out"/spr_lang_*.png; do
  pngquant --quality 80-95 --speed 1 --strip --force --output "$png" "$png"
done
echo "render_labels: wrote ${#privacy[@]} privacy labels and $((${#codes[@]} + 1)) language badges to $out"
