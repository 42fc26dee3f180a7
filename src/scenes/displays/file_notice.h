#pragma once

#include "platform/ui.h"

/// A notice of each trouble with the game's files in turn, for a few seconds each: what happened, and where a damaged
/// file was kept. It grows from its pivot. Answers it.
Object& AddFileNotice(Object& parent, Anchoring place);
