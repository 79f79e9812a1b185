# The browser build (em++): the game's core and the windowed front ends' shared frame loop and
# renderer, linked into tanglefire.js + tanglefire.wasm, with our own page next to them.

# Smallest code: what the browser downloads is what the player waits for.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")
# The coroutine header of clang 14 still lives under experimental/; that is the one we have.
set(TF_WEB_COMPILE_OPTIONS -flto -Wno-deprecated-experimental-coroutine)
target_compile_options(tanglefire_core PRIVATE ${TF_WEB_COMPILE_OPTIONS})

# stb and nlohmann are header-only Debian packages; em++ must not see the rest of /usr/include.
set(TF_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TF_WEB_INCLUDE})
foreach(lib stb nlohmann)
  if(NOT EXISTS ${TF_WEB_INCLUDE}/${lib})
    file(CREATE_LINK /usr/include/${lib} ${TF_WEB_INCLUDE}/${lib} SYMBOLIC)
  endif()
endforeach()

# The font: DejaVu Sans cut down to the characters the game draws, when fonttools is there.
set(TF_FONT_SOURCE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(TF_WEB_FONT ${CMAKE_BINARY_DIR}/font/DejaVuSans.ttf)
find_program(TF_PYFTSUBSET pyftsubset)
if(TF_PYFTSUBSET)
  add_custom_command(OUTPUT ${TF_WEB_FONT}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/font
    COMMAND ${TF_PYFTSUBSET} ${TF_FONT_SOURCE} --output-file=${TF_WEB_FONT}
            --unicodes=U+0020-007E,U+00A0-00FF,U+2013,U+2014,U+2018,U+2019,U+201C,U+201D,U+2022,U+2026,U+2190-2193,U+25B2,U+25BC,U+2713
            --layout-features= --no-hinting --desubroutinize --name-IDs= --drop-tables+=GSUB,GPOS,GDEF,kern
    DEPENDS ${TF_FONT_SOURCE}
    COMMENT "Cutting the font down to the game's characters")
else()
  message(STATUS "pyftsubset not found (package fonttools): the web build embeds the whole font")
  add_custom_command(OUTPUT ${TF_WEB_FONT}
    COMMAND ${CMAKE_COMMAND} -E copy ${TF_FONT_SOURCE} ${TF_WEB_FONT}
    DEPENDS ${TF_FONT_SOURCE})
endif()
add_custom_target(tanglefire_web_font DEPENDS ${TF_WEB_FONT})

file(GLOB TF_WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/gl/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/al/*.cpp
  ${CMAKE_SOURCE_DIR}/src/platform/session/*.cpp)
add_executable(tanglefire ${CMAKE_SOURCE_DIR}/apps/web/main.cpp ${CMAKE_SOURCE_DIR}/apps/web/web_game.cpp
  ${TF_WEB_SOURCES})
target_include_directories(tanglefire PRIVATE ${CMAKE_SOURCE_DIR}/apps)
set_target_properties(tanglefire PROPERTIES SUFFIX ".js" LINK_DEPENDS ${TF_WEB_FONT})
add_dependencies(tanglefire tanglefire_web_font)
target_include_directories(tanglefire SYSTEM PRIVATE ${TF_WEB_INCLUDE})
target_compile_options(tanglefire PRIVATE ${TF_WEB_COMPILE_OPTIONS})
target_link_libraries(tanglefire PRIVATE tanglefire_core)
target_link_options(tanglefire PRIVATE
  -flto
  -sENVIRONMENT=web
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
  -sALLOW_MEMORY_GROWTH=1
  # The page's failure note names this figure (index.html's MAX_MB).
  -sMAXIMUM_MEMORY=128MB
  -sEXPORTED_FUNCTIONS=_main,_tf_state,_tf_resume_audio,_tf_import_file,_tf_persist_answer,_tf_wake,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=[]
  -lopenal
  "SHELL:--embed-file ${TF_WEB_FONT}@/fonts/DejaVuSans.ttf")

# Our page, manual and manifest go next to the script they load, with icons drawn by our own
# script, then the service worker that keeps them all for play without a network.
find_program(TF_PYTHON3 python3 REQUIRED)
# The page shows the game's version.
configure_file(${CMAKE_SOURCE_DIR}/web/index.html ${CMAKE_BINARY_DIR}/index.html @ONLY)
set(TF_WEB_PAGE_FILES ${CMAKE_BINARY_DIR}/index.html)
foreach(file how-to-play.html manifest.webmanifest)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/${file} ${CMAKE_BINARY_DIR}/${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/web/${file})
  list(APPEND TF_WEB_PAGE_FILES ${CMAKE_BINARY_DIR}/${file})
endforeach()
set(TF_WEB_ICONS ${CMAKE_BINARY_DIR}/icon-192.png ${CMAKE_BINARY_DIR}/icon-512.png
  ${CMAKE_BINARY_DIR}/icon-maskable-512.png)
add_custom_command(OUTPUT ${TF_WEB_ICONS}
  COMMAND ${TF_PYTHON3} ${CMAKE_SOURCE_DIR}/web/draw_icons.py ${CMAKE_BINARY_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/web/draw_icons.py
  COMMENT "Drawing the home-screen icons")
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/sw.js
  COMMAND ${TF_PYTHON3} ${CMAKE_SOURCE_DIR}/web/stamp_worker.py ${CMAKE_BINARY_DIR}
          ${CMAKE_SOURCE_DIR}/web/service-worker.js
  DEPENDS tanglefire ${TF_WEB_PAGE_FILES} ${TF_WEB_ICONS} ${CMAKE_SOURCE_DIR}/web/stamp_worker.py
          ${CMAKE_SOURCE_DIR}/web/service-worker.js
  COMMENT "Naming the offline cache after this build")
add_custom_target(tanglefire_offline ALL DEPENDS ${CMAKE_BINARY_DIR}/sw.js)
