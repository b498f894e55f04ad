#pragma once
// A pointer a component keeps to the physics world it is registered with. Copying a component
// (Instantiate) copies its settings, never its registration: the copy starts unlinked.
namespace eng {

template <class T>
class RuntimeLink {
  public:
    RuntimeLink() = default;
    RuntimeLink(const RuntimeLink&) {}
    RuntimeLink& operator=(const RuntimeLink&) { return *this; }

    T* get() const { return ptr_; }
    void set(T* p) { ptr_ = p; }
    T* operator->() const { return ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }

  private:
    T* ptr_ = nullptr;
};

}  // namespace eng
