# The web build (emscripten): its libraries are the wasm builds scripts/web-libs makes from
# Debian's sources, in the folder VOXISLE_WEB_PREFIX; the header-only ones are the machine's own,
# linked into that folder's include/.
set(VOXISLE_WEB_PREFIX "" CACHE PATH "The wasm libraries' folder, as scripts/web-libs prints it")
if(NOT EXISTS "${VOXISLE_WEB_PREFIX}/.complete")
    message(FATAL_ERROR "VOXISLE_WEB_PREFIX must name a folder scripts/web-libs built")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${VOXISLE_WEB_PREFIX})
list(APPEND CMAKE_PREFIX_PATH ${VOXISLE_WEB_PREFIX})
# emscripten's sysroot has an SDL2 package of its own that pulls its download-on-demand port:
# the prefix's comes first.
set(SDL2_DIR ${VOXISLE_WEB_PREFIX}/lib/cmake/SDL2 CACHE PATH "The wasm SDL2 package" FORCE)
set(GTest_DIR ${VOXISLE_WEB_PREFIX}/lib/cmake/GTest CACHE PATH "The wasm GoogleTest package" FORCE)
# pkg-config looks in the web prefix only, never at the desktop's libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${VOXISLE_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")

# Threads (the meshing pool, the save worker) and C++ exceptions, in every object and at the link.
add_compile_options(-pthread -fexceptions)
add_link_options(-pthread -fexceptions -sALLOW_MEMORY_GROWTH=1 -sMAXIMUM_MEMORY=4GB
    -Wno-pthreads-mem-growth)
# SDL built from its own sources (not emscripten's port) leaves out the port's link setting: its
# audio resumes the browser's sound on the first gesture through two library functions, named in
# a file since their names begin with a dollar sign.
add_link_options(
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/web_library_functions.json)
# libc++ 13 has coroutines only as the Coroutines TS, which clang 14 marks as going away.
add_compile_options(-Wno-deprecated-experimental-coroutine)

foreach(header_library glm nlohmann_json)
    add_library(${header_library}::${header_library} INTERFACE IMPORTED)
    target_include_directories(${header_library}::${header_library} SYSTEM INTERFACE
        ${VOXISLE_WEB_PREFIX}/include)
endforeach()
# GL is the browser's WebGL 2 through emscripten's own headers and library.
add_library(web_gl INTERFACE)
target_link_options(web_gl INTERFACE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2)
add_library(PkgConfig::EPOXY ALIAS web_gl)

# Programs run under node (the tests, the build-time tools) see the real file system and end
# when main returns; main runs on a worker so that it may wait for other threads. A thread starts
# only once the main thread's event loop has loaded its worker, and at the end the main thread
# joins the shared pool's threads in the static destructors: the workers are loaded before main,
# for every processor (the shared pool) and 24 more (the tests' own pools, the save threads).
target_link_options(command_line_program INTERFACE -sNODERAWFS=1 -sEXIT_RUNTIME=1
    -sPROXY_TO_PTHREAD=1 "-sPTHREAD_POOL_SIZE=require('os').cpus().length+24")

# The game as a page: voxisle.html (our shell, app/web/shell.html) beside its .js, .wasm,
# .worker.js and .data, which packs the authored assets, the painted atlas and the font at the
# paths the game reads them from: the build tree's (AssetFolders::Built, as the programs under
# node read them) and the font's. Debian's emscripten cannot run its HTML minifier (it passes the
# minifier's options as a list), so the page stays as written.
function(voxisle_web_page target)
    file(GLOB_RECURSE page_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
    set(font /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)  # where Font::FontFile looks
    set(shell ${CMAKE_SOURCE_DIR}/app/web/shell.html)
    set(textures ${CMAKE_BINARY_DIR}/assets/textures)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app/web/web_page.cpp)
    add_dependencies(${target} textures)
    set_target_properties(${target} PROPERTIES SUFFIX ".html"
        LINK_DEPENDS "${shell};${page_assets};${textures}/blocks.png;${textures}/atlas.json")
    # The game's loop runs on the page's main thread (WebGL and input live there); its workers,
    # one per processor for the shared pool and a few more (the save thread), are made before
    # main, since a worker made later starts only once the main thread is idle again.
    target_link_options(${target} PRIVATE -sMINIFY_HTML=0 "SHELL:--shell-file ${shell}" -lidbfs.js
        "-sPTHREAD_POOL_SIZE=navigator.hardwareConcurrency+4"
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@${CMAKE_SOURCE_DIR}/assets"
        "SHELL:--preload-file ${textures}@${textures}"
        "SHELL:--preload-file ${font}@${font}")
endfunction()
