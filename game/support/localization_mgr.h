// The interface texts in the device language, loaded once from one file per key.
#pragma once

#include <map>
#include <optional>
#include <vector>
#include <string>

#include "engine/core/result.h"
#include "game/support/singleton.h"

namespace eng {
class Text;
}

namespace Utility {
// 0 English (every language but Korean and Japanese), 1 Korean, 2 Japanese; read from
// the device on every call.
int GetLanguage();
// Japanese needs a font with its glyphs: the engine's "Arial.ttf". Other languages keep
// the widget's font.
void FontSetting(eng::Text& text);
}  // namespace Utility

class LocalizationMgr : public Singleton<LocalizationMgr> {
 public:
  static constexpr const char* RESOURCE_FILE_PATH = "JsonFiles/Localization";

  struct JsonLocalizationData {
    std::vector<std::string> texts;
  };

  void Initialize();
  // Empty after a good load; otherwise the fault in the files, which stops start-up.
  const std::string& ContentError() const { return contentError_; }

  // The "texts" of one localization file (at least three: English, Korean, Japanese), or
  // why not.
  static eng::Result<std::vector<std::string>> ReadLocalizationFile(const std::string& text);

  // The text for the key, or none (with an error line, unless the files had a fault).
  std::optional<std::string> GetLocalizedData(const std::string& key) const;

 private:
  friend class Singleton<LocalizationMgr>;
  LocalizationMgr() = default;

  std::map<std::string, std::string> localizedDatas;
  std::string contentError_;
};
