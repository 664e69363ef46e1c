# The browser page: index.html (web/shell.html) with index.js, index.wasm and index.data, the
# stage files, the shop catalogue and the fonts preloaded under /assets; beside them the icons,
# the web app manifest and sw.js, the offline copy's worker (cmake/WebFinish.cmake, which also
# writes Brotli and gzip copies of the large files).
# web/page.js, web/tabs.js and web/storage.js run inside the module before main: the flags from
# the URL, one tab playing at a time, the data folder.
set(web ${CMAKE_SOURCE_DIR}/web)
set(JR_PAGE_SCRIPTS ${web}/page.js ${web}/tabs.js ${web}/storage.js)
set_target_properties(juggle-runner PROPERTIES OUTPUT_NAME index SUFFIX .html)
set(pre_js)
foreach(script IN LISTS JR_PAGE_SCRIPTS)
  list(APPEND pre_js "SHELL:--pre-js ${script}")
endforeach()
target_link_options(juggle-runner PRIVATE
  --shell-file ${web}/shell.html
  ${pre_js}
  "SHELL:--preload-file ${JR_ASSET_OUT}@/assets"
  -lidbfs.js
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString
  # The page only ever runs in a browser tab; the node-run test programs link on their own.
  -sENVIRONMENT=web
  # The link's own pass over the whole module (wasm-opt) shrinks it; the code it was given keeps
  # the optimisation it was compiled with.
  -Oz)
set_property(TARGET juggle-runner APPEND PROPERTY LINK_DEPENDS
  ${web}/shell.html ${JR_PAGE_SCRIPTS} ${JR_ASSET_FILES})

# The icons: the SVG as it is, and PNGs drawn from it for the manifest and for iOS, whose
# home-screen icon is square (its corners filled in) since iOS rounds it itself. pngquant turns
# each into a palette image: a flat icon looks the same with half the bytes or less.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
set(pngquant ${PNGQUANT} --force --quality=80-100 --speed=1 --strip)
set(page_files ${CMAKE_BINARY_DIR}/icon.svg ${CMAKE_BINARY_DIR}/manifest.webmanifest)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/icon.svg ${CMAKE_BINARY_DIR}/icon.svg
  DEPENDS ${web}/icon.svg VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/manifest.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/manifest.webmanifest ${CMAKE_BINARY_DIR}/manifest.webmanifest
  DEPENDS ${web}/manifest.webmanifest VERBATIM)
foreach(size 192 512)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon-${size}.png
    COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${CMAKE_BINARY_DIR}/icon-${size}.png
      ${web}/icon.svg
    COMMAND ${pngquant} --output=${CMAKE_BINARY_DIR}/icon-${size}.png ${CMAKE_BINARY_DIR}/icon-${size}.png
    DEPENDS ${web}/icon.svg VERBATIM)
  list(APPEND page_files ${CMAKE_BINARY_DIR}/icon-${size}.png)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/apple-touch-icon.png
  COMMAND ${RSVG_CONVERT} --width=180 --height=180 "--background-color=#3aa0e8"
    --output=${CMAKE_BINARY_DIR}/apple-touch-icon.png ${web}/icon.svg
  COMMAND ${pngquant} --output=${CMAKE_BINARY_DIR}/apple-touch-icon.png
    ${CMAKE_BINARY_DIR}/apple-touch-icon.png
  DEPENDS ${web}/icon.svg VERBATIM)
list(APPEND page_files ${CMAKE_BINARY_DIR}/apple-touch-icon.png)

# After the link: the compressed copies, the sizes for the loading bar and the worker.
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  BYPRODUCTS ${CMAKE_BINARY_DIR}/index.js.br ${CMAKE_BINARY_DIR}/index.js.gz
    ${CMAKE_BINARY_DIR}/index.wasm.br ${CMAKE_BINARY_DIR}/index.wasm.gz
    ${CMAKE_BINARY_DIR}/index.data.br ${CMAKE_BINARY_DIR}/index.data.gz
  COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_BINARY_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/WebFinish.cmake
  DEPENDS juggle-runner $<TARGET_FILE:juggle-runner> ${page_files}
    ${CMAKE_SOURCE_DIR}/cmake/WebFinish.cmake ${web}/sw.js
  VERBATIM)
add_custom_target(jr_page_files ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js ${page_files})

# Code that runs once or now and then (the command line, the scene builders, the stage and
# catalogue readers, the menus, the HUD and the UI layout, the stored state, the services, the
# font baker, the sprites and sounds made at start-up, the paint playground) is compiled for size:
# it is most of the download and little of a frame. The engine core, physics, drawing and the
# gameplay keep the build type's optimisation for speed.
foreach(target juggle-runner jr_app jr_scenes jr_content)
  target_compile_options(${target} PRIVATE -Os)
endforeach()
set(size_root ${CMAKE_SOURCE_DIR}/src)
file(GLOB_RECURSE size_sources CONFIGURE_DEPENDS
  ${size_root}/ui/*.cpp ${size_root}/state/*.cpp ${size_root}/analytics/*.cpp
  ${size_root}/prototype2d/*.cpp ${size_root}/platform/services/*.cpp ${size_root}/platform/ui/*.cpp
  ${size_root}/platform/render/Font*.cpp ${size_root}/platform/render/Sprite*.cpp
  ${size_root}/platform/render/SymbolSprite.cpp ${size_root}/platform/render/MeshShapes.cpp
  ${size_root}/platform/render/PngFile.cpp ${size_root}/platform/audio/ClipSynth.cpp
  ${size_root}/feedback/GameClips.cpp)
set_property(SOURCE ${size_sources} APPEND PROPERTY COMPILE_OPTIONS -Os)
