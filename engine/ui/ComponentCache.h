#pragma once
// A remembered pointer to a component found by lookup, which a copied component must not keep
// (it would point into the original object): copying gives an empty cache.
namespace eng {

template <class T>
class ComponentCache {
  public:
    ComponentCache() = default;
    ComponentCache(const ComponentCache&) {}
    ComponentCache& operator=(const ComponentCache&) {
        ptr = nullptr;
        key = nullptr;
        return *this;
    }
    T* ptr = nullptr;
    const void* key = nullptr;  // what the lookup was for (e.g. the parent object)
};

}  // namespace eng
