# The game executable with its FreeGLUT/GLEW/OpenGL window on X11.
find_package(OpenGL REQUIRED COMPONENTS OpenGL GLX)
find_package(GLEW REQUIRED)
find_package(X11 REQUIRED)
find_package(ZLIB REQUIRED)
find_package(PkgConfig)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(GLUT IMPORTED_TARGET glut)
endif()
if(GLUT_FOUND)
  set(DK_GLUT_TARGET PkgConfig::GLUT)
else()
  find_library(DK_GLUT_LIBRARY NAMES glut freeglut REQUIRED)
  set(DK_GLUT_TARGET ${DK_GLUT_LIBRARY})
endif()

# The 8x16 glyph table, generated from the console font at build time.
set(DK_CONSOLE_FONT /usr/share/consolefonts/Lat15-VGA16.psf.gz CACHE FILEPATH "8x16 PSF console font with a unicode table")
add_executable(dk_make_glyph_table tools/make_glyph_table.cpp)
target_link_libraries(dk_make_glyph_table PRIVATE ZLIB::ZLIB dk_warnings)
set(DK_GLYPHS_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/glyphs.cpp)
add_custom_command(
  OUTPUT ${DK_GLYPHS_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND dk_make_glyph_table ${DK_CONSOLE_FONT} ${DK_GLYPHS_CPP}
  DEPENDS dk_make_glyph_table ${DK_CONSOLE_FONT}
  COMMENT "Generating the glyph table from ${DK_CONSOLE_FONT}")
add_library(dk_glyphs STATIC ${DK_GLYPHS_CPP})
dk_expose(dk_glyphs platform)

# Pure platform parts (pictures, key mapping, message boxes, process set-up): no window needed to test them.
add_library(dk_platform_core STATIC
  src/platform/picture.cpp
  src/platform/key_map.cpp
  src/platform/message_box.cpp
  src/platform/process.cpp)
target_include_directories(dk_platform_core PUBLIC ${X11_INCLUDE_DIR})
dk_expose(dk_platform_core platform)
target_link_libraries(dk_platform_core PUBLIC dk_screen dk_glyphs PRIVATE dk_warnings)

add_library(dk_window STATIC src/platform/window.cpp)
target_link_libraries(dk_window
  PUBLIC dk_platform_core dk_screen
  PRIVATE ${DK_GLUT_TARGET} GLEW::GLEW OpenGL::GL OpenGL::GLX X11::X11 dk_warnings)
if(TARGET X11::Xkb)
  target_link_libraries(dk_window PRIVATE X11::Xkb)
endif()

add_executable(dunmarrow-keep src/main.cpp)
target_link_libraries(dunmarrow-keep PRIVATE dk_window dk_game dk_screen dk_warnings)
