/*
 * Pairs an image with a text, so that owners can set both through one component. The setters and
 * accessors dereference both references, which therefore must be set first.
 */
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"

namespace velmora {

/// An icon with a text.
class IconTextElement : public Component {
public:
    Image& Icon() const { return *icon; }
    Text& Label() const { return *text; }

    void SetIcon(Asset<Sprite> iconSprite) { icon->SetSprite(std::move(iconSprite)); }
    void SetText(std::string_view shown) { text->SetText(shown); }

private:
    Ref<Image> icon;
    Ref<Text> text;

    BOOST_DESCRIBE_CLASS(IconTextElement, (Component), (), (), (icon, text))
};

} // namespace velmora
