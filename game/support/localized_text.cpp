#include "game/support/localized_text.h"

#include "engine/core/game_object.h"
#include "engine/widgets/text.h"
#include "game/support/localization_mgr.h"

void LocalizedText::OnEnable() {
  auto* text = gameObject().GetComponent<eng::Text>();
  if (!text || key.empty()) return;
  // A missing key has already been reported by the manager; the label keeps its text.
  if (std::optional<std::string> localized = LocalizationMgr::Instance()->GetLocalizedData(key)) text->SetText(*localized);
  Utility::FontSetting(*text);
}
