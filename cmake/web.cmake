# The browser build (Emscripten): the same core library and game, linked against the libraries
# scripts/web-deps builds into its cache, with the page shell in app/web/.
set(PF_WEB_DEFAULT_CACHE "$ENV{HOME}/.cache")
if(DEFINED ENV{XDG_CACHE_HOME} AND NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
  set(PF_WEB_DEFAULT_CACHE "$ENV{XDG_CACHE_HOME}")
endif()
set(PF_WEB_PREFIX "${PF_WEB_DEFAULT_CACHE}/pixelforge-web/prefix" CACHE PATH
  "where scripts/web-deps installed the browser build's libraries")
if(NOT EXISTS "${PF_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "no browser libraries in ${PF_WEB_PREFIX}: run scripts/web-deps first")
endif()
set(PF_WEB_EMOJI_FONT "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf" CACHE FILEPATH
  "the colour emoji font packed with the page (empty: icons are drawn as placeholders)")

function(pf_web_lib name file)
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${PF_WEB_PREFIX}/lib/${file}"
    INTERFACE_INCLUDE_DIRECTORIES "${PF_WEB_PREFIX}/include")
endfunction()
pf_web_lib(simdjson::simdjson libsimdjson.a)
pf_web_lib(SQLite::SQLite3 libsqlite3.a)
# The shortest digits of the reals we store: fmt's own headers (Debian's libfmt-dev), which the
# core uses header-only.
file(COPY /usr/include/fmt DESTINATION "${CMAKE_BINARY_DIR}/fmt-headers")
add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
set_target_properties(fmt::fmt PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${CMAKE_BINARY_DIR}/fmt-headers")
# No threads in this build: the store's writer and the music run in slices on the main loop.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)
pf_web_lib(pf_web_imgui libimgui.a)
pf_web_lib(pf_web_sdl2 libSDL2.a)
pf_web_lib(pf_web_freetype libfreetype.a)
pf_web_lib(pf_web_png libpng16.a)
pf_web_lib(pf_web_z libz.a)

# Floating-point <charconv>, which this toolchain's C++ library lacks.
add_compile_options(-include "${CMAKE_SOURCE_DIR}/cmake/web_charconv.h")

# -O2 and above minify the JavaScript with acorn, which Debian ships for node.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)

# The fonts packed with the page, cut to what the game draws with them (tools/web/font_cut.py,
# python3-fonttools): the emoji to the pictures of our sources, DejaVu to the characters of the
# language files and sources and what a player types. Without fonttools they go whole.
function(pf_web_fonts packed_var)
  set(packed ${${packed_var}})
  execute_process(COMMAND /usr/bin/python3 -c "import fontTools.subset"
    RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
  if(no_fonttools)
    message(STATUS "python3-fonttools is missing: the fonts are packed whole")
  endif()
  set(dejavu /usr/share/fonts/truetype/dejavu)
  set(fonts "text|${dejavu}/DejaVuSans.ttf|${dejavu}/DejaVuSans.ttf"
    "text|${dejavu}/DejaVuSans-Bold.ttf|${dejavu}/DejaVuSans-Bold.ttf")
  if(PF_WEB_EMOJI_FONT)
    list(APPEND fonts
      "emoji|${PF_WEB_EMOJI_FONT}|/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS app/*.cpp app/*.h src/*.cpp src/*.h
    data/Language/*.json)
  set(cut_fonts "")
  foreach(font ${fonts})
    string(REPLACE "|" ";" font "${font}")
    list(GET font 0 kind)
    list(GET font 1 from)
    list(GET font 2 at)
    set(file "${from}")
    if(NOT no_fonttools)
      get_filename_component(name "${from}" NAME)
      set(file "${CMAKE_BINARY_DIR}/fonts/${name}")
      set(dirs "${CMAKE_SOURCE_DIR}/app" "${CMAKE_SOURCE_DIR}/src")
      if(kind STREQUAL "text")
        list(APPEND dirs "${CMAKE_SOURCE_DIR}/data/Language")
      endif()
      add_custom_command(OUTPUT "${file}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/fonts"
        COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/web/font_cut.py" ${kind} "${from}"
          "${file}" ${dirs}
        DEPENDS ${sources} "${CMAKE_SOURCE_DIR}/tools/web/font_cut.py" "${from}" VERBATIM)
      list(APPEND cut_fonts "${file}")
    endif()
    list(APPEND packed "SHELL:--preload-file ${file}@${at}")
  endforeach()
  if(cut_fonts)
    add_custom_target(pf_web_fonts DEPENDS ${cut_fonts})
    add_dependencies(pixelforge pf_web_fonts)
    set_property(TARGET pixelforge APPEND PROPERTY LINK_DEPENDS ${cut_fonts})
  endif()
  set(${packed_var} ${packed} PARENT_SCOPE)
endfunction()

# Every file of the page gets its .gz and .br beside it (tools/web/serve.py sends them), made
# after each link; without python3-brotli the page is served uncompressed.
function(pf_web_precompress)
  execute_process(COMMAND /usr/bin/python3 -c "import brotli"
    RESULT_VARIABLE no_brotli OUTPUT_QUIET ERROR_QUIET)
  if(no_brotli)
    message(STATUS "python3-brotli is missing: the page's files are not precompressed")
    return()
  endif()
  add_custom_command(TARGET pixelforge POST_BUILD
    COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/web/precompress.py" "${CMAKE_BINARY_DIR}"
    VERBATIM)
endfunction()

# What the game's page and the frame bench's bare page share: a page (.html) with the window's
# libraries and headers from the web prefix, no threads, WebGL 2 and a memory that grows.
function(pf_web_window target)
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_include_directories(${target} PRIVATE app "${PF_WEB_PREFIX}/include/imgui"
    "${PF_WEB_PREFIX}/include/SDL2" "${PF_WEB_PREFIX}/include/freetype2")
  target_compile_definitions(${target} PRIVATE PF_NO_THREADS)
  target_link_libraries(${target} PRIVATE pf_web_imgui pf_web_sdl2 pf_web_freetype pf_web_png
    pf_web_z)
  target_compile_options(${target} PRIVATE ${PF_WARNINGS})
  target_link_options(${target} PRIVATE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sFULL_ES3=1 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0 -lidbfs.js)
endfunction()

function(pf_web_game)
  file(GLOB_RECURSE PF_APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
  add_executable(pixelforge ${PF_APP_SOURCES})
  target_link_libraries(pixelforge PRIVATE pixelforge_core)
  pf_web_window(pixelforge)
  pf_precompile(pixelforge)
  # The texts and fonts go into pixelforge.data at the paths the game reads them from.
  set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
  pf_web_fonts(packed)
  # The page: its own texts from both language files (WebTexts), filled in here.
  set(PF_WEB_TEXTS "")
  foreach(lang en_US ru_RU)
    set(file "${CMAKE_SOURCE_DIR}/data/Language/${lang}.json")
    file(READ "${file}" text)
    string(JSON web GET "${text}" WebTexts)
    if(PF_WEB_TEXTS)
      string(APPEND PF_WEB_TEXTS ", ")
    endif()
    string(APPEND PF_WEB_TEXTS "\"${lang}\": ${web}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
  endforeach()
  set(PF_WEB_TEXTS "{${PF_WEB_TEXTS}}")
  configure_file("${CMAKE_SOURCE_DIR}/app/web/shell.html" "${CMAKE_BINARY_DIR}/shell.html" @ONLY)
  # SDL's browser port calls the helpers $autoResumeAudioContext and $dynCall from its sound
  # (in a file: the dollar signs do not survive the build tool's quoting).
  file(WRITE "${CMAKE_BINARY_DIR}/sdl_helpers.json" "[\"$autoResumeAudioContext\", \"$dynCall\"]")
  target_link_options(pixelforge PRIVATE
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_helpers.json"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','lengthBytesUTF8','stringToUTF8','UTF8ToString']"
    "-sEXPORTED_FUNCTIONS=['_main','_pf_web_page_hidden','_pf_web_page_shown','_pf_web_storage_failed','_pf_web_typed','_pf_web_typing_done','_pf_web_field_at','_pf_web_file_chosen','_pf_web_widget','_malloc','_free']"
    "SHELL:--shell-file ${CMAKE_BINARY_DIR}/shell.html" ${packed})
  set_property(TARGET pixelforge APPEND PROPERTY LINK_DEPENDS "${CMAKE_BINARY_DIR}/shell.html"
    "${CMAKE_SOURCE_DIR}/data/Language/ru_RU.json" "${CMAKE_SOURCE_DIR}/data/Language/en_US.json")
  # The services server's client: the browser's fetch (src/services/fetch_transport.cpp).
  target_link_options(pixelforge PRIVATE -sFETCH=1)
  # Installable and offline: the build's sizes (the loading bar) and stamp (the worker) once
  # it is linked, the worker, the manifest and the icons beside the page.
  add_custom_command(TARGET pixelforge POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOUT=${CMAKE_BINARY_DIR} -DSRC=${CMAKE_SOURCE_DIR}/app/web
      -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake VERBATIM)
  configure_file("${CMAKE_SOURCE_DIR}/app/web/icon.svg" "${CMAKE_BINARY_DIR}/icon.svg" COPYONLY)
  # After the page's own step, which rewrites pixelforge.html and writes sw.js.
  pf_web_precompress()
  pf_web_bare_page()
endfunction()

# bench/web/frames.sh's reference: the game's window drawing one text, in bench/ of the build
# folder (built only when asked for: --target pixelforge-bare).
function(pf_web_bare_page)
  add_executable(pixelforge-bare EXCLUDE_FROM_ALL bench/web/bare_page.cpp app/window.cpp
    app/web/canvas_fit.cpp app/web/gl_renderer.cpp app/desktop/dirty_tiles.cpp
    app/render/pointer.cpp app/render/font_finder.cpp)
  set_target_properties(pixelforge-bare PROPERTIES
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench")
  pf_web_window(pixelforge-bare)
  set(packed "")
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(file "/usr/share/fonts/truetype/dejavu/${font}")
    if(TARGET pf_web_fonts)
      set(file "${CMAKE_BINARY_DIR}/fonts/${font}")  # as the game's page packs it
    endif()
    list(APPEND packed "SHELL:--preload-file ${file}@/usr/share/fonts/truetype/dejavu/${font}")
  endforeach()
  if(TARGET pf_web_fonts)
    add_dependencies(pixelforge-bare pf_web_fonts)
  endif()
  target_link_options(pixelforge-bare PRIVATE
    "SHELL:--shell-file ${CMAKE_SOURCE_DIR}/bench/web/bare_page.html" ${packed})
endfunction()
