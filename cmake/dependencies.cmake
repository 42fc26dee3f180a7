# Everything comes from Debian's packages; scripts/packages lists and installs them.
find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(native REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet-float64 stb openal)

find_file(TEXT_FONT Roboto-Regular.ttf REQUIRED PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
find_file(BOLD_FONT Roboto-Bold.ttf REQUIRED PATHS /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF)
find_file(ICON_FONT MaterialIcons-Regular.ttf REQUIRED
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont)

# What only the insides of the platform layer may use.
add_library(backends INTERFACE)
target_link_libraries(backends INTERFACE PkgConfig::native spdlog::spdlog nlohmann_json::nlohmann_json)
target_compile_definitions(backends INTERFACE
    TEXT_FONT_FILE="${TEXT_FONT}" BOLD_FONT_FILE="${BOLD_FONT}" ICON_FONT_FILE="${ICON_FONT}")
