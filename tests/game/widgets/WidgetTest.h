#pragma once

#include "engine/canvas/RectTransform.h"
#include "game/foundation/Translation.h"
#include "game/widgets/PopupManager.h"
#include "support/Interface.h"
#include "support/WorldTest.h"

namespace velmora {

/// A world in English with a popup layer.
class WidgetTest : public WorldTest, public Referable {
protected:
    WidgetTest() {
        Translation::SetLocale(Translation::ISOCode::Default);
        Place("template: Prefabs/Common/UI/PopupCanvas");
    }

    /// Puts the object on a screen canvas of its own, behind the popups.
    template <class T>
    T& Show(const std::string& object) {
        SceneObject& canvas = Place("{Canvas: , children: [" + object + "]}");
        Step();
        return *canvas.GetComponentInChildren<T>();
    }

    /// Lets every opening or closing animation end.
    void Settle() { RunFor(0.6); }
};

} // namespace velmora
