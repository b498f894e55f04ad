#pragma once
// The per-frame hooks of a component kind: which of Update, LateUpdate and FixedUpdate it
// overrides, found at compile time. The frame loop only lists the components whose kind has a
// hook of its own (FrameLists.h), so the many components that never run per frame (colliders,
// images, texts...) cost nothing each frame.
#include <type_traits>

namespace eng {

class Behaviour;

enum FrameHook : unsigned {
    kUpdateHook = 1u << 0,
    kLateUpdateHook = 1u << 1,
    kFixedUpdateHook = 1u << 2,
};
inline constexpr unsigned kAllFrameHooks = kUpdateHook | kLateUpdateHook | kFixedUpdateHook;
inline constexpr int kFrameHookCount = 3;

namespace detail {
// True when `&T::Update` (and so on) still names Behaviour's own empty hook. A hook that cannot
// be named from here (private, overloaded) counts as overridden, which is the safe side.
template <class T>
constexpr bool kInheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
};
template <class T>
constexpr bool kInheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
};
template <class T>
constexpr bool kInheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>;
};
}  // namespace detail

// The per-frame hooks T (or a base between it and Behaviour) overrides.
template <class T>
constexpr unsigned FrameHooksOf() {
    return (detail::kInheritsUpdate<T> ? 0u : kUpdateHook) |
           (detail::kInheritsLateUpdate<T> ? 0u : kLateUpdateHook) |
           (detail::kInheritsFixedUpdate<T> ? 0u : kFixedUpdateHook);
}

}  // namespace eng
