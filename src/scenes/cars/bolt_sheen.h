#pragma once

#include "assembly/bolt.h"
#include "platform/rendering.h"

/// Lets a close-up show at a glance what is left to do: a bolt is amber while it is out, and blued once it is in.
class BoltSheen : public Component {
public:
    Ref<Bolt> bolt;
    Ref<MeshView> view;
    MaterialPtr loose, tight;

private:
    void OnRunningBegan() override { Refresh(); }
    void OnFrame() override { Refresh(); }
    void Refresh() { view->SetMaterial(bolt->Screwing && !bolt->interact ? tight : loose); }
};
