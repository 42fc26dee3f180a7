#pragma once

#include "platform/audio.h"

/// The car scene's sounds of assembly.
class AudioGameManager : public Component {
public:
    static inline Ref<AudioGameManager> instance;

    Ref<Speaker> audioFX;
    SoundPtr MontajeDetail;    ///< A part goes on.
    SoundPtr DemontajeDetail;  ///< A part comes off.
    SoundPtr MontajeBolt;      ///< A bolt comes out, despite the name.
    SoundPtr DemonatjeBolt;    ///< A bolt goes in.

    void PlayAudio(const SoundPtr& playedFX) {
        if (audioFX) audioFX->PlayOnce(playedFX);
    }

private:
    void OnCreated() override { instance = this; }
};
