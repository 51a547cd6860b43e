/*
 * Spreads a localized text over the text widgets of a container and builds one sequence that fades
 * the lines in by turn, switches the button's effect on and then fades the button in. The effect
 * and the button are hidden before the sequence is built. Parts that are null are skipped.
 */
#include "game/ui/fade_in_lines.h"

#include "engine/tween/shortcuts.h"
#include "engine/tween/tweens.h"
#include "game/support/expansion_method.h"
#include "game/ui/group_fade.h"
#include "game/support/localization_mgr.h"

namespace Ubo {

// The result has one entry per widget, whatever the text: two lines on three widgets give both
// lines and an empty string, and on one widget just the first line. A blank line in the text keeps
// its place as an empty entry.
std::vector<std::string> LinesForWidgets(const std::string& text, std::size_t widgetCount) {
  std::vector<std::string> lines(widgetCount);
  std::size_t start = 0;
  for (std::size_t i = 0; i < widgetCount && start <= text.size(); ++i) {
    const std::size_t end = text.find('\n', start);
    lines[i] = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

eng::Sequence PlayFadeInLines(const FadeInLinesParts& parts, const std::string& textKey, float seconds) {
  std::vector<eng::Text*> widgets;
  if (parts.lineContainer) widgets = parts.lineContainer->GetComponentsInChildren<eng::Text>(false);
  const std::string text = LocalizationMgr::Instance()->GetLocalizedData(textKey).value_or("");
  const std::vector<std::string> lines = LinesForWidgets(text, widgets.size());

  if (parts.fadeButtonEffect) parts.fadeButtonEffect->SetActive(false);
  if (parts.button) parts.button->SetAlpha(0.0f);
  eng::Sequence sequence = eng::Tweens::NewSequence();
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    eng::Text& line = *widgets[i];
    Utility::FontSetting(line);
    line.SetText(lines[i]);
    ExpansionMethod::SetAlpha(line, 0.0f);
    // A widget without a line takes no time: the button never waits on an empty fade.
    if (!lines[i].empty()) sequence.Append(eng::Tweens::FadeTo(line, 1.0f, seconds));
  }
  // The callback captures a copy of the pointer, because the parts are only borrowed by reference
  // and may be gone when it runs.
  eng::GameObject* effect = parts.fadeButtonEffect;
  sequence.AppendCallback([effect] {
    if (effect) effect->SetActive(true);
  });
  if (parts.button) sequence.Append(FadeGroup(*parts.button, 1.0f, seconds));
  return sequence;
}

}  // namespace Ubo
