#pragma once

// The scene model: a world of objects, the components that give them behaviour, and the frame that drives them.

#include "platform/log.h"
#include "platform/maths.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/world.h"
