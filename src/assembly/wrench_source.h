#pragma once

#include "assembly/wrench_tools.h"

/// A wrench in its slot of the case. The copy in the player's hand and the slot's ghost carry one too.
class WrenchSource : public Component {
public:
    int WrenchID = 0;
    bool WrenchTaken = false;
    Ref<WrenchTools> wrenchTools;  ///< Set by the case.

    Object* TakeWrench() { return wrenchTools ? wrenchTools->TakeWrench(WrenchID) : nullptr; }
    bool PutWrench() { return wrenchTools && wrenchTools->PutWrench(WrenchID); }
};
