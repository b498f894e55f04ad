#pragma once
// Lays the active children of its object out in a row (HorizontalLayoutGroup) or a column
// (VerticalLayoutGroup), inside its rectangle less the padding, `spacing` apart, the block placed
// by childAlignment. Sizes: a child keeps its own size unless the group controls that axis; then
// it takes its LayoutElement's preferred size (or keeps its own), and with force-expand it also
// shares the free space (along the row) or fills the group (across it).
// The group sets each child's anchors to the group's top-left corner; it runs in the layout pass
// (UiLayout::Update) and when Arrange() is called.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/ComponentOf.h"
#include "engine/render/TextAnchor.h"

namespace eng {

class UiRect;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Per-child settings read by the groups; -1 means "not set".
class LayoutElement : public Component<LayoutElement> {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

class LayoutGroup : public Behaviour {
  public:
    Padding padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;
    bool reverseArrangement = false;

    // Places the children now.
    void Arrange();
    // The children it lays out, in order.
    std::vector<UiRect*> LayoutChildren() const;

  protected:
    // 0 lays out along x (a row), 1 along y (a column).
    virtual int MainAxis() const = 0;
};

class HorizontalLayoutGroup : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
  protected:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
  protected:
    int MainAxis() const override { return 1; }
};

}  // namespace eng
