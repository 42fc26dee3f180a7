/*
 * Looks up a named colour; one never set reads as opaque black.
 */
#include "platform/rendering/material.h"

Colour Material::Property(std::string_view property) const {
    const auto found = properties.find(property);
    return found == properties.end() ? Colour{0, 0, 0, 1} : found->second;
}
