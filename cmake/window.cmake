# The game executable with its FreeGLUT/GLEW/OpenGL window.
add_executable(dunmarrow-keep src/main.cpp)
target_link_libraries(dunmarrow-keep PRIVATE dk_game dk_screen dk_warnings)
