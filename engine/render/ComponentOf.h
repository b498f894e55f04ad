#pragma once
// For components that share a base class of their own (Renderer, Graphic, Selectable...):
// `class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer>` supplies Clone() the way
// eng::Component<Self> does for plain components (FrameHooks() too).
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Behaviour.h"

namespace eng {

template <class Derived, class Base>
class ComponentOf : public Base {
  public:
    using Base::Base;
    unsigned FrameHooks() const override {
        return typeid(*this) == typeid(Derived) ? FrameHooksOf<Derived>() : kAllFrameHooks;
    }
    std::unique_ptr<Behaviour> Clone() const override {
        if constexpr (std::is_copy_constructible_v<Derived>) {
            return std::make_unique<Derived>(static_cast<const Derived&>(*this));
        } else {
            return nullptr;
        }
    }
};

}  // namespace eng
