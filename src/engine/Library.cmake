# Third-party libraries of the engine (only src/engine/sdl/ may use SDL, through its own target).
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
target_link_libraries(quarry_engine PUBLIC nlohmann_json::nlohmann_json SQLite::SQLite3 CURL::libcurl)
target_compile_definitions(quarry_engine PUBLIC QUARRY_VERSION="${QUARRY_VERSION_STRING}"
                                                QUARRY_CONTENT_DIR="${QUARRY_SHIPPED_DIR}")

# src/engine/sdl/ builds as a library of its own on the engine, so that only what draws or opens a window links SDL.
get_target_property(engine_sources quarry_engine SOURCES)
list(FILTER engine_sources EXCLUDE REGEX "/src/engine/sdl/")
set_target_properties(quarry_engine PROPERTIES SOURCES "${engine_sources}")
include("${CMAKE_CURRENT_LIST_DIR}/sdl/Library.cmake")
