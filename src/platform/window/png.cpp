#include <stb_image_write.h>

#include "platform/window.h"

bool SavePng(const Texture& picture, const std::filesystem::path& path) {
    const bool saved =
        stbi_write_png(path.c_str(), picture.width, picture.height, sizeof(Pixel), picture.pixels.data(), 0) != 0;
    if (!saved) LogError("Cannot write the picture {}", path.string());
    return saved;
}
