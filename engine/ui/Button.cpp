/*
 * Sends pointer clicks and clicks by code through one interactable check to onClick.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::Click() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng
