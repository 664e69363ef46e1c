# Puts the game's read-only data into <build>/assets, where platform::AssetRoot() looks for it
# beside the executables: the stage files and the shop catalogue from assets/, and the two DejaVu
# Sans faces. With JR_SUBSET_FONTS (the browser build's default, when fonttools' pyftsubset is
# installed) the faces keep only the glyphs the game bakes, ASCII and Latin-1, which cuts the
# page's download.
set(JR_ASSET_OUT ${CMAKE_BINARY_DIR}/assets)
set(JR_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Where DejaVu Sans is installed")
option(JR_SUBSET_FONTS "Keep only ASCII and Latin-1 in the fonts" ${EMSCRIPTEN})
find_program(JR_PYFTSUBSET pyftsubset)

set(JR_ASSET_FILES)
foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
  set(in ${JR_FONT_DIR}/${font})
  set(out ${JR_ASSET_OUT}/fonts/${font})
  if(JR_SUBSET_FONTS AND JR_PYFTSUBSET)
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${JR_ASSET_OUT}/fonts
      COMMAND ${JR_PYFTSUBSET} ${in} --output-file=${out} --unicodes=U+0020-007E,U+00A0-00FF
              --layout-features=kern --no-hinting --desubroutinize
      DEPENDS ${in} COMMENT "Subsetting ${font}" VERBATIM)
  else()
    if(JR_SUBSET_FONTS)
      message(STATUS "pyftsubset not found (Debian package fonttools): fonts ship whole")
    endif()
    add_custom_command(OUTPUT ${out} COMMAND ${CMAKE_COMMAND} -E copy ${in} ${out}
      DEPENDS ${in} VERBATIM)
  endif()
  list(APPEND JR_ASSET_FILES ${out})
endforeach()

file(GLOB_RECURSE source_assets CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets
  ${CMAKE_SOURCE_DIR}/assets/*)
foreach(file IN LISTS source_assets)
  set(out ${JR_ASSET_OUT}/${file})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/assets/${file} ${out}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/${file} VERBATIM)
  list(APPEND JR_ASSET_FILES ${out})
endforeach()

add_custom_target(jr_assets ALL DEPENDS ${JR_ASSET_FILES})
