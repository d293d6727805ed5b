# tablorix_library(NAME DIRS folder... [EXCLUDE file...] [LINKS target...])
#
# A static library from the .cpp files of the given folders (relative to src/). Every source and header
# of those folders may include headers only from the library's own folders and from the folders of the
# Tablorix libraries it links, directly or through them; the build checks this before compiling the
# library, so an include that would close a cycle between folders fails the build.
function(tablorix_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;EXCLUDE;LINKS")
    set(sources)
    set(checked)
    foreach(dir IN LISTS arg_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
        file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.hpp)
        list(APPEND sources ${found})
        list(APPEND checked ${found} ${headers})
    endforeach()
    # Excluded files are programs' entry points, not part of the library; the programs link what they need.
    foreach(file IN LISTS arg_EXCLUDE)
        list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${file})
        list(REMOVE_ITEM checked ${PROJECT_SOURCE_DIR}/src/${file})
    endforeach()
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${arg_LINKS})
    tablorix_warnings(${name})

    set(allowed ${arg_DIRS})
    foreach(link IN LISTS arg_LINKS)
        get_property(below GLOBAL PROPERTY TABLORIX_FOLDERS_${link})
        list(APPEND allowed ${below})
    endforeach()
    list(REMOVE_DUPLICATES allowed)
    set_property(GLOBAL PROPERTY TABLORIX_FOLDERS_${name} ${allowed})

    list(JOIN allowed "," allowed_arg)
    list(JOIN checked "," files_arg)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layering/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -DLIBRARY=${name} -DALLOWED=${allowed_arg} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src
                -DSTAMP=${stamp} -DFILES=${files_arg} -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
        COMMENT "Checking the includes of ${name}"
        VERBATIM)
    add_custom_target(${name}_layering DEPENDS ${stamp})
    add_dependencies(${name} ${name}_layering)
endfunction()
