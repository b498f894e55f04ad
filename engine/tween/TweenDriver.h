#pragma once
// What a tween changes: reads its start when the tween starts and applies the eased share of
// the way (0..1, more or less for overshooting curves) each step.
#include <functional>
#include <utility>

#include <glm/vec3.hpp>

namespace eng {

class TweenDriver {
  public:
    virtual ~TweenDriver() = default;
    virtual void Begin() = 0;
    virtual void Apply(float share) = 0;
};

// From the value at the start to a target.
template <class T>
class ValueToDriver : public TweenDriver {
  public:
    ValueToDriver(std::function<T()> get, std::function<void(const T&)> set, T target)
        : get_(std::move(get)), set_(std::move(set)), target_(target) {}
    void Begin() override { start_ = get_(); }
    void Apply(float share) override { set_(start_ + (target_ - start_) * share); }

  private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T start_{};
    T target_;
};

// A shake around the value at the start that settles back on it.
class PunchDriver : public TweenDriver {
  public:
    PunchDriver(std::function<glm::vec3()> get, std::function<void(const glm::vec3&)> set,
                glm::vec3 punch, int vibrato, float elasticity);
    void Begin() override { start_ = get_(); }
    void Apply(float share) override;

  private:
    std::function<glm::vec3()> get_;
    std::function<void(const glm::vec3&)> set_;
    glm::vec3 start_{0.0f};
    glm::vec3 punch_;
    int vibrato_;
    float elasticity_;
};

}  // namespace eng
