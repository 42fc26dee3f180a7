#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/adverts.h"

class Label;
class LabelTerm;
class Slider;

/// The screens on which LocalAdverts shows tips in place of adverts. The two that cover the game are modal canvases.
class AdvertBoard : public Component {
public:
    static constexpr float kVideoSeconds = 5;

    struct Screen {
        Ref<Object> root;
        Ref<LabelTerm> tip;
    };

    Screen banner, interstitial, video;
    Ref<Slider> videoProgress;
    Ref<Label> videoCountdown;
    std::vector<std::string> tips;  ///< Terms, shown in turn.

    bool CoversTheGame() const;
    void Show(AdvertKind kind);
    void CloseInterstitial() { interstitial.root->SetSwitchedOn(false); }
    /// Before its end, so that nothing is granted.
    void CloseVideo() { EndVideo(false); }
    /// Turns to the next tip.
    void ClickVideo();

private:
    void OnFrame() override;
    void ShowNextTip(const Screen& screen);
    void ShowVideoTime();
    void EndVideo(bool finished);

    std::size_t nextTip_ = 0;
    float videoTime_ = 0, bannerTime_ = 0;  ///< s
};

/// The stand-in for an advertising network. It needs none, and always has something to show.
class LocalAdverts : public AdvertService {
public:
    explicit LocalAdverts(AdvertBoard& board) : board_(board) {}

    void Initialise(const std::string& appKey, std::initializer_list<AdvertKind> kinds, bool consent) override;
    bool IsLoaded(AdvertKind kind) const override;
    void Show(AdvertKind kind) override;
    void HideBanner() override;

private:
    Ref<AdvertBoard> board_;
    std::set<AdvertKind> kinds_;
};
