#pragma once

// What is seen in 3D: materials, the components that show things, cameras, light, and the picture's settings.
// All of it works without a window; platform/window.h is what draws it.

#include "platform/mesh.h"
#include "platform/rendering/assets.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/lighting.h"
#include "platform/rendering/line_view.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_view.h"
#include "platform/rendering/outline.h"
#include "platform/rendering/particles.h"
#include "platform/rendering/text_view.h"
