#pragma once
// Anything whose opacity can be read and set (renderers, images, texts), so that tweens can fade
// it without knowing what it is.
namespace eng {

class Fadable {
  public:
    virtual ~Fadable() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

}  // namespace eng
