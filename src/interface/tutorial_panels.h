#pragma once

#include "platform/scene.h"

class TutorialPanels : public Component {
public:
    static inline Ref<TutorialPanels> instance;

    Ref<Object> TutorGayki;  ///< Explains wrenches and bolts; the tool case shows it once.

private:
    void OnStart() override { instance = this; }
};
