find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(GLES REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(FreeType REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
# Single precision misses contacts against triangles as large as a battle area.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet-float64)
# The C++ build of Lua unwinds with exceptions, so destructors run when a script fails.
pkg_check_modules(Lua REQUIRED IMPORTED_TARGET lua5.4-c++)
find_library(TINYGLTF tinygltf REQUIRED)

add_library(glm INTERFACE)
target_compile_definitions(glm INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
