#pragma once

#include <string>

#include "platform/mesh.h"
#include "platform/scene.h"

class Image;
class Label;

/// One variant on the shop's tuning tab.
class TuningBuySlot : public Component {
public:
    Ref<Label> priceText;
    Ref<Label> InfoText;  ///< The side of the car it is for.
    Ref<Image> icon;

    int indexDetail = 0;
    int versionDetail = 0;
    int price = 0;

    int GetIndexDetail() const { return indexDetail; }
    int GetVersionDetail() const { return versionDetail; }
    int GetPrice() const { return price; }

    void SetData(int id, int ver, int _price, TexturePtr sprite, const std::string& info);
    /// `x3` shows the price of ordering, which is double.
    void SetTextPrice(bool x3);
    void Buy();
};
