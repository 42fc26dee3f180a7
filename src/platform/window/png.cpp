/*
 * Encodes a picture as PNG in memory and then writes the finished bytes, so a failed encoding
 * leaves an existing file untouched.
 */
#include <stb_image_write.h>

#include "platform/files.h"
#include "platform/window.h"

std::error_code SavePng(const Texture& picture, const std::filesystem::path& path) {
    std::string bytes;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    // The pixel's size doubles as the channel count; a stride of 0 means rows without gaps.
    if (!stbi_write_png_to_func(append, &bytes, picture.width, picture.height, sizeof(Pixel), picture.pixels.data(),
                                0)) {
        return std::make_error_code(std::errc::not_enough_memory);
    }
    return WriteFileInPlace(path, bytes);
}
