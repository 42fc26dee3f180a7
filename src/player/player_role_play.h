#pragma once

#include "platform/scene.h"

class Label;
class PlayerControll;
class Slider;

/// The survival values, death and respawn, and the balance labels.
class PlayerRolePLay : public Component {
public:
    static inline Ref<PlayerRolePLay> Instance;

    /// The bars hold the values, each 0..1 with 1 the best: fed, not thirsty, rested.
    Ref<Slider> health, thirst, fatigue;
    Ref<Label> moneyText, moneyInShop;
    /// Of the walking and of the driving display.
    Ref<Object> starvationDeathWindow, starvationDeathWindowVekra;

    // Each ignores a value that is not positive.
    void AddHealth(float value);
    void AddThirst(float value);
    void AddFatigue(float value);
    void SubstractHealth(float value);
    void SubstractThirst(float value);
    void SubstractFatigue(float value);

    void DeathByStarvation();
    /// Asks for the rewarded video that pays for a respawn.
    void RespawnAds();
    void RespawnAfterDeath();
    /// Stores the three values and puts them on the bars.
    void SetValues(float newHealth, float newThirst, float newFatigue);
    void UpdateMoneyCount();

private:
    void OnCreated() override;
    void OnRunningBegan() override;
    void OnStart() override;
    void OnStep() override;
    void OnDestroyed() override;
    void OnQuit() override;

    Ref<PlayerControll> player;
};
