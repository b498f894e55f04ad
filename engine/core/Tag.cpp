/*
 * Stores the new tag before telling the scene the old one; assigning an equal value notifies
 * nobody.
 */
#include "engine/core/Tag.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace eng {

Tag& Tag::operator=(std::string value) {
    if (value == value_) return *this;
    std::string old = std::exchange(value_, std::move(value));
    owner_.scene().TagChanged(owner_, old);
    return *this;
}

}  // namespace eng
