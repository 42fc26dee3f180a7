#include "workshop/cargo.h"

#include "workshop/trailer_script.h"

// A box that is delivered straight from the trailer.
void Cargo::OnDestroyed() {
    if (TrailerScript* trailer = TrailerScript::Instance()) trailer->UnputCargoOfPlayer(*this);
}
