# The browser build (CMake under emcmake): the game's layer libraries linked
# with SDL2, SDL2_image, SDL2_ttf and SDL2_mixer from the prefix that
# tools/web/build_libs.sh fills, into a folder of static files (site/).
set(KELVARO_WEB_PREFIX "" CACHE PATH "The prefix tools/web/build_libs.sh built the libraries into")
if(NOT KELVARO_WEB_PREFIX)
  message(FATAL_ERROR "Set KELVARO_WEB_PREFIX to the prefix of tools/web/build_libs.sh (tools/web.sh does)")
endif()
# Named folders, so that Emscripten's own SDL config (which downloads SDL) is
# never the one found, and a new prefix replaces what an earlier run found.
foreach(lib SDL2 freetype SDL2_image SDL2_ttf SDL2_mixer)
  set(${lib}_DIR ${KELVARO_WEB_PREFIX}/lib/cmake/${lib})
endforeach()
find_package(SDL2 CONFIG REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH PATHS ${SDL2_DIR})
find_package(freetype CONFIG REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH PATHS ${freetype_DIR})
# SDL2_ttf's config asks CMake's FindFreetype, which must see the prefix's copy.
set(FREETYPE_INCLUDE_DIRS ${KELVARO_WEB_PREFIX}/include/freetype2)
set(FREETYPE_LIBRARY ${KELVARO_WEB_PREFIX}/lib/libfreetype.a)
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${lib} CONFIG REQUIRED NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH PATHS ${KELVARO_WEB_PREFIX}/lib/cmake/${lib})
endforeach()
target_link_libraries(kv_platform_sdl PUBLIC SDL2_image::SDL2_image-static SDL2_ttf::SDL2_ttf-static
  SDL2_mixer::SDL2_mixer-static freetype SDL2::SDL2-static)

set(KV_SITE ${CMAKE_BINARY_DIR}/site)
add_executable(kelvaro app/main.cpp)
target_link_libraries(kelvaro PRIVATE kv_app)
target_include_directories(kelvaro PRIVATE ${KV_ALL_HEADERS})
set_target_properties(kelvaro PROPERTIES OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${KV_SITE})

# (SHELL: keeps CMake from merging the repeated options.)
# The first download: fonts, sprites, sounds and texts. Level pictures are
# fetched one level at a time while the game runs (tools/web/pre.js).
set(S ${CMAKE_CURRENT_SOURCE_DIR})
set(W ${S}/tools/web)
# The fonts go to the browser cut down to the characters the game can show
# (tools/web/font_chars.py) and without hinting, which the phone's pixel
# ratio does not need: 125 KB instead of 1.37 MB. The desktop keeps them whole.
find_program(KV_PYFTSUBSET pyftsubset REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(KV_WEB_FONTS ${CMAKE_BINARY_DIR}/web-fonts)
file(GLOB KV_CONTENT_TSV CONFIGURE_DEPENDS ${S}/content/data/*.tsv)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/font-chars.txt
  COMMAND ${Python3_EXECUTABLE} ${W}/font_chars.py ${S}/content/data ${CMAKE_BINARY_DIR}/font-chars.txt
  DEPENDS ${W}/font_chars.py ${KV_CONTENT_TSV})
set(KV_FONT_FILES)
foreach(font Lato-Black DejaVuSans-Bold)
  add_custom_command(OUTPUT ${KV_WEB_FONTS}/${font}.ttf
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KV_WEB_FONTS}
    COMMAND ${KV_PYFTSUBSET} ${S}/assets/fonts/${font}.ttf --text-file=${CMAKE_BINARY_DIR}/font-chars.txt
            --layout-features=* --no-hinting --output-file=${KV_WEB_FONTS}/${font}.ttf
    DEPENDS ${S}/assets/fonts/${font}.ttf ${CMAKE_BINARY_DIR}/font-chars.txt)
  list(APPEND KV_FONT_FILES ${KV_WEB_FONTS}/${font}.ttf)
endforeach()
foreach(licence LICENSE-lato.txt LICENSE-dejavu.txt)
  configure_file(${S}/assets/fonts/${licence} ${KV_WEB_FONTS}/${licence} COPYONLY)
endforeach()
add_custom_target(kelvaro_web_fonts DEPENDS ${KV_FONT_FILES})
add_dependencies(kelvaro kelvaro_web_fonts)

target_link_options(kelvaro PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sFORCE_FILESYSTEM=1 -sEXPORTED_RUNTIME_METHODS=UTF8ToString -lidbfs.js -sENVIRONMENT=web -sMINIFY_HTML=0
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${W}/library_funcs.json"
  "SHELL:--shell-file ${W}/shell.html" "SHELL:--pre-js ${W}/pre.js"
  "SHELL:--preload-file ${KV_WEB_FONTS}@/assets/fonts"
  "SHELL:--preload-file ${S}/assets/sprites@/assets/sprites"
  "SHELL:--preload-file ${S}/assets/sounds@/assets/sounds"
  "SHELL:--preload-file ${S}/content/data@/content/data"
  "SHELL:--exclude-file *.md"
  # The music plays on the puzzle screen only: it is fetched after the first frame (tools/web/pre.js).
  "SHELL:--exclude-file */sound_background.ogg")
set_property(TARGET kelvaro APPEND PROPERTY LINK_DEPENDS ${W}/shell.html ${W}/pre.js ${W}/library_funcs.json)
# The preloaded files are packed at link time: a changed text, sprite or sound links the page again.
file(GLOB KV_PRELOADED CONFIGURE_DEPENDS ${S}/assets/sprites/* ${S}/assets/sounds/* ${S}/content/data/*)
set_property(TARGET kelvaro APPEND PROPERTY LINK_DEPENDS ${KV_PRELOADED} ${KV_FONT_FILES})

configure_file(${S}/assets/sounds/sound_background.ogg ${KV_SITE}/sounds/sound_background.ogg COPYONLY)

# The list of each level's four pictures, for the page to fetch them by level;
# written again whenever pictures.tsv changes.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${S}/content/data/pictures.tsv)
file(STRINGS ${S}/content/data/pictures.tsv KV_PICTURE_ROWS)
list(POP_FRONT KV_PICTURE_ROWS)
set(json "")
foreach(row IN LISTS KV_PICTURE_ROWS)
  string(REPLACE "\t" ";" cells "${row}")
  list(POP_FRONT cells)
  list(JOIN cells "\",\"" four)
  string(APPEND json "${sep}[\"${four}\"]")
  set(sep ",\n")
endforeach()
file(WRITE ${KV_SITE}/pictures.json "[\n${json}\n]\n")

# A build id names the offline copy, so that a new build replaces the old one.
string(TIMESTAMP KELVARO_BUILD_ID "%Y%m%d%H%M%S" UTC)
configure_file(${W}/sw.js ${KV_SITE}/sw.js @ONLY)
configure_file(${W}/manifest.webmanifest ${KV_SITE}/manifest.webmanifest COPYONLY)
# One icon everywhere: the desktop's K tile is the page's and the installed app's.
set(KV_ICON ${S}/assets/icon/kelvaro.svg)
configure_file(${KV_ICON} ${KV_SITE}/icon.svg COPYONLY)
# Phones want bitmap icons of these sizes to install the page as an app, and
# launchers that cut icons to a shape of their own want one with room to cut.
find_program(KV_RSVG rsvg-convert REQUIRED)
foreach(px 192 512)
  add_custom_command(OUTPUT ${KV_SITE}/icon-${px}.png
    COMMAND ${KV_RSVG} -w ${px} -h ${px} -o ${KV_SITE}/icon-${px}.png ${KV_ICON} DEPENDS ${KV_ICON})
  list(APPEND KV_ICONS ${KV_SITE}/icon-${px}.png)
endforeach()
add_custom_command(OUTPUT ${KV_SITE}/icon-maskable-512.png
  COMMAND ${KV_RSVG} -w 512 -h 512 -o ${KV_SITE}/icon-maskable-512.png ${W}/icon-maskable.svg
  DEPENDS ${W}/icon-maskable.svg)
list(APPEND KV_ICONS ${KV_SITE}/icon-maskable-512.png)
add_custom_target(kelvaro_icons ALL DEPENDS ${KV_ICONS})
# The level pictures, copied whenever one is added, changed or removed; the
# folder is made afresh so that a picture no level uses any more is gone.
file(GLOB KV_PICTURES CONFIGURE_DEPENDS ${S}/assets/pictures/*)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pictures.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${KV_SITE}/pictures
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${S}/assets/pictures ${KV_SITE}/pictures
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_CURRENT_BINARY_DIR}/pictures.stamp
  DEPENDS ${KV_PICTURES})
add_custom_target(kelvaro_pictures ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/pictures.stamp)

# Precompressed copies of the large files beside them, for a host that sends
# them to browsers that accept them (tools/web/serve.py does; the README says
# what any host needs). Made after every link, from what it wrote.
find_program(KV_BROTLI brotli REQUIRED)
foreach(f index.wasm index.js index.data index.html)
  add_custom_command(TARGET kelvaro POST_BUILD
    COMMAND gzip -9 -k -f -n ${KV_SITE}/${f}
    COMMAND ${KV_BROTLI} -q 11 -k -f ${KV_SITE}/${f}
    VERBATIM)
endforeach()
