# The browser build's libraries. SDL2, Box2D and Bullet are built for WebAssembly from Debian's
# source packages by `scripts/setup web` into a cache outside the tree (JR_WEB_DEPS); OpenGL ES
# (WebGL 2) and OpenAL come with Emscripten; the header-only Debian packages (GLM, nlohmann-json,
# CLI11, stb) are reached through links to their own folders, never through all of /usr/include,
# whose host headers would shadow the Emscripten sysroot's.
if(DEFINED ENV{JR_WEB_DEPS})
  set(default_deps $ENV{JR_WEB_DEPS})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(default_deps $ENV{XDG_CACHE_HOME}/juggle-runner/web-deps)
else()
  set(default_deps $ENV{HOME}/.cache/juggle-runner/web-deps)
endif()
set(JR_WEB_DEPS ${default_deps} CACHE PATH "SDL2, Box2D and Bullet built for WebAssembly")
if(NOT EXISTS ${JR_WEB_DEPS}/lib/cmake/SDL2 OR NOT EXISTS ${JR_WEB_DEPS}/lib/cmake/box2d)
  message(FATAL_ERROR "No WebAssembly libraries in ${JR_WEB_DEPS}: run `scripts/setup web`")
endif()

# The sysroot's own sdl2-config.cmake turns SDL2::SDL2 into the port download, which cannot
# work offline: look in the prefix alone.
list(APPEND CMAKE_FIND_ROOT_PATH ${JR_WEB_DEPS})
find_package(SDL2 CONFIG REQUIRED PATHS ${JR_WEB_DEPS}/lib/cmake/SDL2 NO_DEFAULT_PATH)
find_package(box2d CONFIG REQUIRED PATHS ${JR_WEB_DEPS}/lib/cmake/box2d NO_DEFAULT_PATH)

add_library(jr_bullet INTERFACE)
target_include_directories(jr_bullet SYSTEM INTERFACE ${JR_WEB_DEPS}/include/bullet)
target_link_libraries(jr_bullet INTERFACE
  ${JR_WEB_DEPS}/lib/libBulletDynamics.a ${JR_WEB_DEPS}/lib/libBulletCollision.a
  ${JR_WEB_DEPS}/lib/libLinearMath.a)

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(folder glm nlohmann CLI stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: run `scripts/setup`")
  endif()
  file(MAKE_DIRECTORY ${host_headers})
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
foreach(target glm::glm nlohmann_json::nlohmann_json CLI11::CLI11)
  add_library(${target} INTERFACE IMPORTED)
  target_include_directories(${target} SYSTEM INTERFACE ${host_headers})
endforeach()

# Debian links a compiled libstb on the desktop; here one file of ours holds the implementations.
add_library(jr_stb STATIC ${CMAKE_SOURCE_DIR}/src/platform/browser/stb/StbImplementation.cpp)
target_include_directories(jr_stb SYSTEM PUBLIC ${host_headers}/stb ${host_headers})

add_library(jr_gl_api INTERFACE)
target_link_options(jr_gl_api INTERFACE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sFULL_ES3=1)
add_library(jr_openal INTERFACE)
target_link_options(jr_openal INTERFACE -lopenal)

# CLI11 and nlohmann-json throw. WebAssembly's own exceptions, not the JavaScript ones: those route
# every call that may throw through a JavaScript wrapper, which made the code a tenth larger and
# each such call slower.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
