#pragma once
// Things that draw: world sprites, UI images, texts. Each becomes a DrawItem per frame.
#include <string>

#include "engine/Component.h"
#include "engine/DrawList.h"

namespace eng {

class Graphic : public Component {
    ENG_COMPONENT(Graphic, Component)
  public:
    // Which engine picture kind this is, for the draw-list build (subclasses keep their base's).
    enum class Kind : uint8_t { Plain, Sprite, Image, Text };
    Graphic() : Component(ComponentRole::Graphic) {}
    Kind graphicKind() const { return kind_; }

    Color color;
    std::string sortingLayer = "Default";
    int sortingOrder = 0;
    Vec2 size{1, 1};  // world units at scale 1
    void fields(FieldIO& io) override {
        io("color", color)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("size",
                                                                                       size);
    }

  protected:
    explicit Graphic(Kind kind) : Component(ComponentRole::Graphic), kind_(kind) {}

  private:
    Kind kind_ = Kind::Plain;
};

class SpriteRenderer : public Graphic {
    ENG_COMPONENT(SpriteRenderer, Graphic)
  public:
    SpriteRenderer() : Graphic(Kind::Sprite) {}
    std::string sprite;  // picture name; empty draws nothing
    bool flipX = false;
    void fields(FieldIO& io) override {
        Graphic::fields(io);
        io("sprite", sprite)("flipX", flipX);
    }
};

// UI picture; an empty sprite draws a plain coloured rectangle.
class Image : public Graphic {
    ENG_COMPONENT(Image, Graphic)
  public:
    Image() : Graphic(Kind::Image) {}
    std::string sprite;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    void fields(FieldIO& io) override {
        Graphic::fields(io);
        io("sprite", sprite)("fillMethod", fillMethod)("fillAmount", fillAmount);
    }
};

class Text : public Graphic {
    ENG_COMPONENT(Text, Graphic)
  public:
    Text() : Graphic(Kind::Text) {}
    std::string text;
    float fontSize = 0.4f;
    TextAlign align = TextAlign::Center;
    bool wrap = false;  // break lines at the box width (size.x) as well as at newlines
    void fields(FieldIO& io) override {
        Graphic::fields(io);
        io("text", text)("fontSize", fontSize)("align", align)("wrap", wrap);
    }
};

// Marks a subtree as UI: drawn over the world and hit before it. Higher order draws on top.
class Canvas : public Component {
    ENG_COMPONENT(Canvas, Component)
  public:
    Canvas() : Component(ComponentRole::Canvas) {}
    int order = 0;
    void fields(FieldIO& io) override { io("order", order); }
};

}  // namespace eng
