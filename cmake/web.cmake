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

function(pf_web_game)
  file(GLOB_RECURSE PF_APP_SOURCES CONFIGURE_DEPENDS app/*.cpp)
  add_executable(pixelforge ${PF_APP_SOURCES})
  set_target_properties(pixelforge PROPERTIES SUFFIX ".html")
  target_include_directories(pixelforge PRIVATE app "${PF_WEB_PREFIX}/include/imgui"
    "${PF_WEB_PREFIX}/include/SDL2" "${PF_WEB_PREFIX}/include/freetype2")
  target_compile_definitions(pixelforge PRIVATE PF_NO_THREADS)
  target_link_libraries(pixelforge PRIVATE pixelforge_sim_lib pixelforge_core pf_web_imgui
    pf_web_sdl2 pf_web_freetype pf_web_png pf_web_z)
  target_compile_options(pixelforge PRIVATE ${PF_WARNINGS})
  pf_precompile(pixelforge)
  # The texts and fonts go into pixelforge.data at the paths the game reads them from.
  set(packed "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data")
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(path "/usr/share/fonts/truetype/dejavu/${font}")
    list(APPEND packed "SHELL:--preload-file ${path}@${path}")
  endforeach()
  if(PF_WEB_EMOJI_FONT)
    # Only the pictures the game draws: a quarter of the whole font (python3-fonttools).
    set(emoji "${PF_WEB_EMOJI_FONT}")
    execute_process(COMMAND /usr/bin/python3 -c "import fontTools.subset"
      RESULT_VARIABLE no_fonttools OUTPUT_QUIET ERROR_QUIET)
    if(NOT no_fonttools)
      set(emoji "${CMAKE_BINARY_DIR}/emoji.ttf")
      file(GLOB_RECURSE emoji_sources CONFIGURE_DEPENDS app/*.cpp app/*.h src/*.cpp src/*.h
        data/Language/*.json)
      add_custom_command(OUTPUT "${emoji}"
        COMMAND /usr/bin/python3 "${CMAKE_SOURCE_DIR}/tools/web/emoji_subset.py"
          "${PF_WEB_EMOJI_FONT}" "${emoji}" "${CMAKE_SOURCE_DIR}/app" "${CMAKE_SOURCE_DIR}/src"
          "${CMAKE_SOURCE_DIR}/data/Language"
        DEPENDS ${emoji_sources} "${CMAKE_SOURCE_DIR}/tools/web/emoji_subset.py" VERBATIM)
      add_custom_target(pf_web_emoji DEPENDS "${emoji}")
      add_dependencies(pixelforge pf_web_emoji)
      set_property(TARGET pixelforge APPEND PROPERTY LINK_DEPENDS "${emoji}")
    else()
      message(STATUS "python3-fonttools is missing: the whole emoji font is packed")
    endif()
    list(APPEND packed "SHELL:--preload-file ${emoji}@/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
  endif()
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
  target_link_options(pixelforge PRIVATE -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sFULL_ES3=1 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 -sEXIT_RUNTIME=0 -lidbfs.js
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/sdl_helpers.json"
    "-sEXPORTED_RUNTIME_METHODS=['ccall','lengthBytesUTF8','stringToUTF8','UTF8ToString']"
    "-sEXPORTED_FUNCTIONS=['_main','_pf_web_page_hidden','_pf_web_page_shown','_pf_web_storage_failed','_pf_web_typed','_pf_web_typing_done','_pf_web_field_at','_pf_web_file_chosen','_pf_web_widget','_malloc','_free']"
    "SHELL:--shell-file ${CMAKE_BINARY_DIR}/shell.html" ${packed})
  set_property(TARGET pixelforge APPEND PROPERTY LINK_DEPENDS "${CMAKE_BINARY_DIR}/shell.html")
  # Installable and offline: the build's sizes (the loading bar) and stamp (the worker) once
  # it is linked, the worker, the manifest and the icons beside the page.
  add_custom_command(TARGET pixelforge POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DOUT=${CMAKE_BINARY_DIR} -DSRC=${CMAKE_SOURCE_DIR}/app/web
      -P ${CMAKE_SOURCE_DIR}/cmake/web_page.cmake VERBATIM)
endfunction()
