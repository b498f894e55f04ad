#pragma once
// The home scene's gift panel, quit panel buttons, settings popup and promotion panel.
namespace eng {
class Scene;
}

void BuildHomePanels(eng::Scene& scene);
// The house interstitial's content: the promotion pager with its pages, indicators and buttons.
void BuildPromotionPanel(eng::Scene& scene);
