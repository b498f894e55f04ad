# Every third-party library the game builds on, from Debian packages.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SDL2 CONFIG REQUIRED)
find_package(box2d CONFIG REQUIRED)
find_package(nlohmann_json CONFIG REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(kissfft CONFIG REQUIRED COMPONENTS SHARED float)
find_package(glm CONFIG REQUIRED)
find_package(Bullet REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(SOUNDTOUCH REQUIRED IMPORTED_TARGET soundtouch)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Bullet ships no usable config; wrap the module's variables in a target of our own.
add_library(pet_bullet INTERFACE)
target_include_directories(pet_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(pet_bullet INTERFACE ${BULLET_LIBRARIES})

# glm: keep experimental extensions (quaternion helpers) available everywhere.
add_library(pet_glm INTERFACE)
target_link_libraries(pet_glm INTERFACE glm::glm)
target_compile_definitions(pet_glm INTERFACE GLM_ENABLE_EXPERIMENTAL GLM_FORCE_SILENT_WARNINGS)
