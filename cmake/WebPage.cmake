# The browser page: index.html (web/shell.html) with index.js, index.wasm and index.data, the
# stage files, the shop catalogue and the fonts preloaded under /assets, and the icon beside them.
# web/page.js runs inside the module before main: the loading bar, the flags from the URL, the
# data folder.
set(web ${CMAKE_SOURCE_DIR}/web)
set_target_properties(juggle-runner PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_options(juggle-runner PRIVATE
  --shell-file ${web}/shell.html
  --pre-js ${web}/page.js
  "SHELL:--preload-file ${JR_ASSET_OUT}@/assets"
  -lidbfs.js
  -sMINIFY_HTML=0
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString)
set_property(TARGET juggle-runner APPEND PROPERTY LINK_DEPENDS
  ${web}/shell.html ${web}/page.js ${JR_ASSET_FILES})
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/icon.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${web}/icon.svg ${CMAKE_BINARY_DIR}/icon.svg
  DEPENDS ${web}/icon.svg VERBATIM)
add_custom_target(jr_page_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/icon.svg)
