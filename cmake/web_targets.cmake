# The WebAssembly programs: `tablorix` (the command line, for node, on the host's files), `tablorix_web`
# (the game in a page's canvas, with its fonts in a preloaded data file) and `tablorix_hard_timing` (for node).
# SDL2 built from source needs these of emscripten's JavaScript library; a file carries their names
# past the shell, which would read `$name` as a variable.
file(WRITE ${CMAKE_BINARY_DIR}/sdl_js_functions.txt [=[["$autoResumeAudioContext", "$dynCall"]]=])
set(sdl_js_functions "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_js_functions.txt")

target_link_options(tablorix PRIVATE ${sdl_js_functions} -sENVIRONMENT=node -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sWASM_ASYNC_COMPILATION=0)

target_link_options(tablorix_hard_timing PRIVATE -sENVIRONMENT=node -sEXIT_RUNTIME=1 -sWASM_ASYNC_COMPILATION=0)

tablorix_library(tablorix_web_platform DIRS platform/web LINKS tablorix_sdl)

# Only the glyphs the game draws are kept of the text fonts: every printable Latin-1 letter and the
# usual typographic punctuation. The icon font is small and kept whole.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(font_folder ${CMAKE_BINARY_DIR}/fonts)
set(text_glyphs "U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201E,U+2022,U+2026,U+2212")
set(preloads)
set(fonts)
foreach(font dejavu/DejaVuSans.ttf dejavu/DejaVuSans-Bold.ttf font-awesome/fontawesome-webfont.ttf)
    set(source /usr/share/fonts/truetype/${font})
    get_filename_component(name ${font} NAME)
    set(output ${font_folder}/${name})
    if(font MATCHES "^dejavu/")
        add_custom_command(OUTPUT ${output}
            COMMAND ${PYFTSUBSET} ${source} --unicodes=${text_glyphs} --layout-features=kern,liga
                    --output-file=${output}
            DEPENDS ${source} VERBATIM)
    else()
        add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output} DEPENDS ${source})
    endif()
    list(APPEND fonts ${output})
    list(APPEND preloads "--preload-file=${output}@${source}")
endforeach()
add_custom_target(tablorix_web_fonts DEPENDS ${fonts})

add_executable(tablorix_web src/app/web_main.cpp)
target_link_libraries(tablorix_web PRIVATE tablorix_app tablorix_web_platform)
tablorix_warnings(tablorix_web)
add_dependencies(tablorix_web tablorix_web_fonts)
set_target_properties(tablorix_web PROPERTIES OUTPUT_NAME tablorix LINK_DEPENDS "${fonts}"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/page)
target_link_options(tablorix_web PRIVATE ${sdl_js_functions} ${preloads} -sENVIRONMENT=web
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free" -sMINIFY_HTML=0)
