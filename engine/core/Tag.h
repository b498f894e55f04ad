#pragma once
// An object's tag ("Untagged" until set). It reads, compares and prints like a string, and
// assigning one tells the object's scene, which keeps its objects by tag so that looking them up
// (Scene::FindWithTag and the like) costs only the objects that carry the tag.
//
//   bubble.tag = "sope-sphere";
//   if (other->tag != "food") return;
#include <ostream>
#include <string>
#include <string_view>

namespace eng {

class GameObject;

class Tag {
  public:
    static constexpr const char* kUntagged = "Untagged";

    explicit Tag(GameObject& owner) : owner_(owner) {}
    Tag(const Tag&) = delete;
    // Copies the other tag's text; the owner stays.
    Tag& operator=(const Tag& other) { return *this = other.value_; }
    Tag& operator=(std::string value);
    Tag& operator=(const char* value) { return *this = std::string(value); }

    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }

    friend bool operator==(const Tag& a, std::string_view b) { return a.value_ == b; }
    friend bool operator==(const Tag& a, const Tag& b) { return a.value_ == b.value_; }
    friend std::ostream& operator<<(std::ostream& out, const Tag& t) { return out << t.value_; }

  private:
    GameObject& owner_;
    std::string value_ = kUntagged;
};

}  // namespace eng
