/*
 * Materials are made once per name, so a later description under a known name changes nothing;
 * texture lookups never insert.
 */
#include "platform/rendering/assets.h"

MaterialPtr Assets::Shared(const Material& description) {
    MaterialPtr& material = materials_[description.name];
    if (!material) material = NewMaterial(description);
    return material;
}

TexturePtr Assets::TextureAt(std::string_view path) const {
    const auto found = textures_.find(path);
    return found == textures_.end() ? nullptr : found->second;
}
