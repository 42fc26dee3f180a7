#pragma once

#include <map>
#include <string>

#include "platform/rendering.h"
#include "platform/scene.h"

class AssemblyCarOrder;

/// The eight paints, numbered from 1 in the order below, and the colour that each variant of a part last received.
class PaintSystem : public Component {
public:
    MaterialPtr redM, greenM, blueM, orangeM, yellowM, pinkM, blackM, whiteM;
    std::map<std::string, int> currentColorDictionary;  ///< By `ID`, "_" and `Version`.
    Ref<AssemblyCarOrder> assemblyCar;

    static PaintSystem* Instance() { return _instance; }

    /// None for any number but 1 to 8.
    MaterialPtr GetPaintMaterial(int id) const;
    void AddDataColor(int detailID, int version, int colorID);
    /// 0 for a variant that was never painted.
    int GetColorIDFromDatabase(int detailID, int version);
    MaterialPtr GetColorFromDatabase(int detailID, int version);

private:
    void OnCreated() override { ClaimInstance(_instance, *this); }

    static inline Ref<PaintSystem> _instance;
};
