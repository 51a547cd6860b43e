/*
 * Loads one text per key in the device language and answers lookups from that map. Initialize is
 * all or nothing: the first fault is kept in contentError_ and logged, and the map stays empty.
 * The language is chosen at load time, so texts change only with another Initialize, while
 * FontSetting asks the device on each call.
 */
#include "game/support/localization_mgr.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/gfx/font_registry.h"
#include "engine/platform/device_language.h"
#include "engine/platform/resources.h"
#include "engine/widgets/text.h"
#include "game/support/game_facts.h"

namespace Utility {

// The result indexes the texts of a localization file, so it must stay below the three that
// ReadLocalizationFile demands.
int GetLanguage() {
  const std::string code = eng::DeviceLanguage::Current();
  if (code == "ko") return 1;
  if (code == "ja") return 2;
  return 0;
}

void FontSetting(eng::Text& text) {
  // Without a registry or the Japanese font, the widget keeps the font it has.
  if (GetLanguage() != 2) return;
  eng::FontRegistry* fonts = eng::FontRegistry::Current();
  if (eng::Font* japanese = fonts ? fonts->Find(eng::kJapaneseFontName) : nullptr) text.SetFont(japanese);
}

}  // namespace Utility

eng::Result<std::vector<std::string>> LocalizationMgr::ReadLocalizationFile(const std::string& text) {
  std::vector<std::string> texts;
  try {
    // Bad JSON, a missing "texts" and entries that are not strings all throw, and come back as an
    // error result.
    nlohmann::json::parse(text).at("texts").get_to(texts);
  } catch (const std::exception& e) {
    return eng::Error{std::string("cannot be read: ") + e.what()};
  }
  if (texts.size() < 3) return eng::Error{"has fewer than three texts"};
  return texts;
}

void LocalizationMgr::Initialize() {
  localizedDatas.clear();
  contentError_.clear();
  auto listed = eng::Resources::Shared().ListTexts(RESOURCE_FILE_PATH, GameFacts::kMaxTextFileBytes);
  if (!listed) {
    contentError_ = "content error: " + listed.error().message;
    eng::Log::Error(contentError_);
    return;
  }
  const auto language = static_cast<std::size_t>(Utility::GetLanguage());
  for (const auto& resource : listed.value()) {
    JsonLocalizationData data;
    if (auto texts = ReadLocalizationFile(resource.text); !texts)
      contentError_ = "content error: localization file " + resource.name + " " + texts.error().message;
    else
      data.texts = std::move(texts).value();
    // A read fault is tested first so that this message does not replace it. Duplicates are
    // refused because emplace would silently keep the earlier text.
    if (contentError_.empty() && localizedDatas.count(resource.name))
      contentError_ = "content error: two localization files are named " + resource.name;
    if (!contentError_.empty()) {
      eng::Log::Error(contentError_);
      // Drops the texts of the files already read, so a fault does not leave a partly filled map.
      localizedDatas.clear();
      return;
    }
    // The resource's name serves as the key: the text shown for "howto1" comes from the resource
    // of that name.
    localizedDatas.emplace(resource.name, data.texts[language]);
  }
}

std::optional<std::string> LocalizationMgr::GetLocalizedData(const std::string& key) const {
  auto it = localizedDatas.find(key);
  if (it == localizedDatas.end()) {
    // After a content fault no text is loaded, and the fault already said why: a line per
    // label asked for would bury it.
    if (!contentError_.empty()) return std::nullopt;
    eng::Log::Error("[LocalizationMgr](GetLocalizedData)(" + key + ") 를 찾을 수 없습니다.");
    return std::nullopt;
  }
  return it->second;
}
