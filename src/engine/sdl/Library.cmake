# The window, the drawing of the world and the user interface, window input and screenshots: the engine's only
# code that uses SDL (SDL2, SDL2_ttf for labels, SDL2_image for PNG pictures).
find_package(SDL2 REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(SDL2_image REQUIRED)
set(QUARRY_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    CACHE FILEPATH "The font labels are drawn in (Debian package fonts-dejavu-core)")

file(GLOB_RECURSE sdl_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_LIST_DIR}/*.cpp")
add_library(quarry_engine_sdl STATIC ${sdl_sources})
target_link_libraries(quarry_engine_sdl PUBLIC quarry_engine PRIVATE SDL2::SDL2 SDL2_ttf::SDL2_ttf SDL2_image::SDL2_image)
target_compile_definitions(quarry_engine_sdl PRIVATE QUARRY_FONT_FILE="${QUARRY_FONT_FILE}")
