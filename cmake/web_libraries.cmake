# The libraries of the WebAssembly builds: SDL2, SDL2_mixer, SDL2_ttf, FreeType, libpng and zlib as
# scripts/build-web-deps.sh leaves them under TABLORIX_WEB_DEPS, and the header-only libraries from
# their Debian folders (never all of /usr/include, whose host headers break emscripten's).
set(TABLORIX_WEB_DEPS "${PROJECT_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
    "prefix of the WebAssembly builds of SDL2, SDL2_mixer, SDL2_ttf, FreeType, libpng and zlib")
set(deps ${TABLORIX_WEB_DEPS})
foreach(library SDL2_ttf SDL2_mixer SDL2 freetype png16 z)
    if(NOT EXISTS ${deps}/lib/lib${library}.a)
        message(FATAL_ERROR "${deps}/lib/lib${library}.a is missing: run scripts/build-web-deps.sh first")
    endif()
endforeach()

add_library(tablorix_web_sdl INTERFACE)
target_include_directories(tablorix_web_sdl SYSTEM INTERFACE ${deps}/include/SDL2 ${deps}/include)
target_link_libraries(tablorix_web_sdl INTERFACE
    ${deps}/lib/libSDL2_ttf.a ${deps}/lib/libSDL2_mixer.a ${deps}/lib/libSDL2.a
    ${deps}/lib/libfreetype.a ${deps}/lib/libpng16.a ${deps}/lib/libz.a)
add_library(SDL2::SDL2 ALIAS tablorix_web_sdl)
add_library(PkgConfig::SDL2_MIXER ALIAS tablorix_web_sdl)
add_library(PkgConfig::SDL2_TTF ALIAS tablorix_web_sdl)
add_library(PNG::PNG ALIAS tablorix_web_sdl)

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder nlohmann CLI)
    file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()
add_library(tablorix_header_only INTERFACE)
target_include_directories(tablorix_header_only SYSTEM INTERFACE ${host_headers})
add_library(nlohmann_json::nlohmann_json ALIAS tablorix_header_only)
add_library(CLI11::CLI11 ALIAS tablorix_header_only)

# One thread in the browser, as on the desktop: nothing to link.
add_library(tablorix_no_threads INTERFACE)
add_library(Threads::Threads ALIAS tablorix_no_threads)

# C++20 headers that emscripten's libc++ keeps elsewhere.
include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/web/compat)

# The command line reports bad arguments by exceptions.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
