#pragma once

// Ghosts: translucent copies that show where a held thing can go.

#include <string_view>

#include "platform/rendering.h"
#include "platform/scene.h"

class DetailData;

/// A shown clone of `model` in its world pose, which can be aimed at but not handled or bumped into.
Object& MakeGhost(Object& model, Object* parent, std::string_view tag, const MaterialPtr& material);
/// The ghost of a mounted or own copy, in `tutorialMaterial` if the scene is a tutorial.
Object& MakePartGhost(DetailData& model, Object* parent, const MaterialPtr& material,
                      const MaterialPtr& tutorialMaterial);
/// Puts `material` on every renderer of the ghost and its children.
void PaintGhost(Object& ghost, const MaterialPtr& material);
/// The first of the part ghosts that is of that kind, or none.
Object* FindGhost(const Refs<Object>& ghosts, int id);
/// Destroys them all and empties the list.
void DestroyGhosts(Refs<Object>& ghosts);
