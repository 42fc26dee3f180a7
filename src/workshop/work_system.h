#pragma once

#include "platform/scene.h"

class Button;
class ItemWork;
class Label;
class Work;

/// The job panel, the wait between jobs, and the pay.
class WorkSystem : public Component {
public:
    static inline Ref<WorkSystem> instance;

    Ref<Object> PanelStartWork;
    Ref<Button> AcceptButton;
    Ref<Button> AcceptWithAdsButton;  ///< Its object is shown only during the wait.
    Ref<Label> WaitingTimeForAccept;  ///< The component is enabled only during the wait.

    Ref<Work> SelectWork;  ///< The job giver in whose area the player stands.
    Moment lastAcceptedTime = Moment::min();
    int rew = 0;

    void OpenPanelWorkStart(Work& workSelected);
    void ClosePanelWork();
    /// Does not test the wait: the disabled button holds the player back.
    void Accept();
    /// Asks for the video that skips the wait.
    void AcceptWithAds();
    void AcceptedWithAds() { Accept(); }
    void DeliveryItem(const ItemWork& item);

private:
    void OnCreated() override;
    bool IsCoolingDown() const;
    Routine ShowCooldown();
};
