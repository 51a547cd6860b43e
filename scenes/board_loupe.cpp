// The loupe of the play page: a dark frame with the column's clue numbers in a bar on top,
// the magnified cells (board ground, board picture, crosses, the stroke's run, grid lines
// and the finger's cell framed) and the row's clue numbers in a bar below. Nothing in it
// takes a touch.
#include "engine/widgets/image_widget.h"
#include "engine/widgets/raw_image.h"
#include "engine/widgets/rect_mask.h"
#include "engine/widgets/text.h"
#include "game/input/loupe.h"
#include "scenes/board_area.h"
#include "scenes/kit.h"
#include "scenes/play_page_parts.h"
#include "scenes/ui_build.h"

namespace scenes {
namespace {

namespace look {
constexpr eng::Color kFrame = eng::Color::FromBytes(30, 34, 52, 240);
constexpr eng::Color kBar = eng::Color::FromBytes(52, 84, 140);
constexpr eng::Color kInk = eng::Color::FromBytes(255, 255, 255);
constexpr eng::Color kLine = eng::Color::FromBytes(255, 255, 255, 70);
constexpr eng::Color kHighlight = eng::Color::FromBytes(255, 112, 67, 120);
constexpr eng::Color kFinger = eng::Color::FromBytes(255, 110, 64);
}  // namespace look

// A child anchored and pivoted at its parent's bottom-left corner; the loupe sizes it.
eng::GameObject* CornerChild(eng::GameObject& parent, const std::string& name) {
  eng::GameObject* child = parent.CreateChild(name);
  child->transform().Place({0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  return child;
}

eng::ImageWidget* Plain(eng::GameObject& object, eng::Color color) {
  eng::ImageWidget* image = AddImage(object, color);
  image->SetRaycastTarget(false);
  return image;
}

// A bar across the top (or the bottom) of the loupe: an icon telling the line's direction
// at its left, the numbers in the middle.
void AddBar(eng::GameObject& loupe, Gridlo::Loupe& parts, bool column) {
  eng::GameObject* bar = loupe.CreateChild(column ? "LoupeColumnBar" : "LoupeRowBar");
  if (column) bar->transform().Place({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  else bar->transform().Place({0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 0});
  Plain(*bar, look::kBar);
  eng::GameObject* holder = bar->CreateChild("Direction");
  holder->transform().Place({0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0});
  eng::ImageWidget* icon = kit::AddIcon(*holder, column ? "keyboard_arrow_down" : "keyboard_arrow_right", look::kInk, 1);
  icon->transform().Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  eng::Text* text = AddText(*FullChild(*bar, "LoupeClue"), "", 20, look::kInk);
  text->SetWrap(false);
  text->SetRaycastTarget(false);
  (column ? parts.columnBar : parts.rowBar) = &bar->transform();
  (column ? parts.columnIcon : parts.rowIcon) = &holder->transform();
  (column ? parts.columnClue : parts.rowClue) = text;
}

}  // namespace

Gridlo::Loupe* BuildLoupe(eng::GameObject& layer) {
  eng::GameObject* object = layer.CreateChild("Loupe");
  object->transform().Place({0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {100, 100});
  Plain(*object, look::kFrame);
  auto* loupe = object->AddComponent<Gridlo::Loupe>();
  AddBar(*object, *loupe, true);
  AddBar(*object, *loupe, false);

  eng::GameObject* cells = object->CreateChild("LoupeCells");
  cells->transform().Place({0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
  cells->AddComponent<eng::RectMask>();
  Plain(*cells, play_page::colors::kBoard);
  loupe->cells = &cells->transform();

  loupe->picture = CornerChild(*cells, "LoupePicture")->AddComponent<eng::RawImage>();
  loupe->picture->SetRaycastTarget(false);

  const auto cross = play_page::MakeCrossTexture();
  for (int i = 0; i < Gridlo::Loupe::kSpan * Gridlo::Loupe::kSpan; ++i) {
    auto* image = CornerChild(*cells, "LoupeCross")->AddComponent<eng::RawImage>();
    image->SetTexture(cross);
    image->SetRaycastTarget(false);
    image->gameObject().SetActive(false);
    loupe->crosses.push_back(image);
  }
  loupe->highlight = Plain(*CornerChild(*cells, "LoupeRun"), look::kHighlight);
  for (int i = 0; i < 2 * (Gridlo::Loupe::kSpan + 1); ++i)
    loupe->lines.push_back(Plain(*CornerChild(*cells, "LoupeLine"), look::kLine));
  for (int i = 0; i < 4; ++i) loupe->fingerFrame.push_back(Plain(*CornerChild(*cells, "LoupeFinger"), look::kFinger));

  object->SetActive(false);
  return loupe;
}

}  // namespace scenes
