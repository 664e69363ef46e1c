# The browser build's last step, after the link (cmake -P):
#   - Brotli and gzip copies of the files the page downloads, for servers that send them as they
#     are (scripts/web-server.mjs does);
#   - each of those files' size, raw and compressed, in index.html, so the loading bar can count
#     from the first byte;
#   - sw.js (from web/sw.js), the worker that keeps the page's files for offline play: it lists
#     every file with its SHA-256 and keeps them in a cache named after them all, so each build
#     has a cache of its own and a worker that tells the files of its build from any other's.
#   cmake -DDIR=build/web [-DCOMPRESS=OFF] -P cmake/WebFinish.cmake
if(NOT DIR)
  message(FATAL_ERROR "WebFinish.cmake: set DIR to the browser build's folder")
endif()
if(NOT DEFINED COMPRESS)
  set(COMPRESS ON)
endif()

# What the page's loader fetches itself, with the bar following them.
set(downloads index.js index.wasm index.data)
# Every file of the page: what a visit without a network needs.
set(cached index.html ${downloads} manifest.webmanifest icon.svg icon-192.png icon-512.png
  apple-touch-icon.png)

foreach(name IN LISTS downloads)
  if(NOT EXISTS ${DIR}/${name})
    message(FATAL_ERROR "WebFinish.cmake: ${DIR}/${name} is missing")
  endif()
endforeach()

if(COMPRESS)
  find_program(BROTLI brotli REQUIRED)
  find_program(GZIP gzip REQUIRED)
  foreach(name IN LISTS downloads)
    execute_process(COMMAND ${BROTLI} --force --keep --quality=11 ${DIR}/${name}
      COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${GZIP} --force --keep --best --no-name ${DIR}/${name}
      COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
else()
  # Copies of another version of a file must not be sent for it.
  foreach(name IN LISTS downloads)
    file(REMOVE ${DIR}/${name}.br ${DIR}/${name}.gz)
  endforeach()
endif()

# {"index.js": {"size": raw bytes, "packed": the smallest copy's bytes}, ...}
set(sizes "{}")
foreach(name IN LISTS downloads)
  file(SIZE ${DIR}/${name} raw)
  set(packed ${raw})
  foreach(suffix .br .gz)
    if(EXISTS ${DIR}/${name}${suffix})
      file(SIZE ${DIR}/${name}${suffix} copy)
      if(copy LESS packed)
        set(packed ${copy})
      endif()
    endif()
  endforeach()
  string(JSON sizes SET "${sizes}" "${name}" "{\"size\": ${raw}, \"packed\": ${packed}}")
endforeach()
string(JSON sizes SET "{}" files "${sizes}")
string(REPLACE "\n" "" sizes "${sizes}")
file(READ ${DIR}/index.html page)
set(tag "<script id=\"jr-build\" type=\"application/json\">")
string(FIND "${page}" "${tag}" at)
if(at LESS 0)
  message(FATAL_ERROR "WebFinish.cmake: ${DIR}/index.html has no ${tag}")
endif()
string(REGEX REPLACE "(<script id=\"jr-build\" type=\"application/json\">)[^<]*(</script>)"
  "\\1${sizes}\\2" page "${page}")
file(WRITE ${DIR}/index.html "${page}")

set(FILES "{}")
set(all "")
foreach(name IN LISTS cached)
  if(NOT EXISTS ${DIR}/${name})
    message(FATAL_ERROR "WebFinish.cmake: ${DIR}/${name} is missing")
  endif()
  file(SHA256 ${DIR}/${name} digest)
  string(JSON FILES SET "${FILES}" "${name}" "\"${digest}\"")
  string(APPEND all "${name} ${digest}\n")
endforeach()
string(SHA256 BUILD "${all}")
string(SUBSTRING "${BUILD}" 0 16 BUILD)
configure_file(${CMAKE_CURRENT_LIST_DIR}/../web/sw.js ${DIR}/sw.js @ONLY)
