#include "game/board/graduation_controller.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/widgets/text.h"
#include "game/board/overlay_layout.h"

namespace Gridlo {

void GraduationController::Initialize() {
  if (graduationPool) return;
  graduationPool = std::make_unique<MonoObjPool<eng::ImageWidget>>(graduationTemplate, 3, 1, &transform());
}

void GraduationController::SetUp(bool isHorizontal_, const StageBoard& stage) {
  if (!graduationPool) Initialize();
  isHorizontal = isHorizontal_;
  graduationPool->CollectionAll();
  const float cellSize = stage.cellSize;
  const int count = isHorizontal ? stage.height : stage.width;
  // Labels made while zoomed in start counter-scaled like the others.
  const float along = isHorizontal ? transform().localScale().y : transform().localScale().x;
  for (int k : RulerMarks(count)) {
    eng::ImageWidget* label = graduationPool->Pop();
    label->gameObject().SetParent(&gameObject());
    if (auto* text = label->gameObject().GetComponentInChildren<eng::Text>(true)) text->SetText(std::to_string(k));
    eng::RectTransform& rt = label->transform();
    const float counter = along > 0 ? 1.0f / along : 1.0f;
    if (isHorizontal) {
      rt.SetPivot({0.0f, 0.5f});
      rt.SetAnchoredPosition({rt.anchoredPosition().x, -(cellSize * static_cast<float>(k))});
      rt.SetLocalScale({1.0f, counter, 1.0f});
    } else {
      rt.SetPivot({0.5f, 1.0f});
      rt.SetAnchoredPosition({cellSize * static_cast<float>(k), rt.anchoredPosition().y});
      rt.SetLocalScale({counter, 1.0f, 1.0f});
    }
  }
}

void GraduationController::SetScale(float Scale) {
  const bool show = Scale > 1.0f;
  if (gameObject().activeSelf() != show) gameObject().SetActive(show);
  const float counter = Scale != 0.0f ? 1.0f / Scale : 1.0f;
  eng::RectTransform& rt = transform();
  const eng::Vec3 own = rt.localScale();
  rt.SetLocalScale(isHorizontal ? eng::Vec3{own.x, Scale, own.z} : eng::Vec3{Scale, own.y, own.z});
  if (!graduationPool) return;
  for (eng::ImageWidget* label : graduationPool->UseObjs()) {
    label->transform().SetLocalScale(isHorizontal ? eng::Vec3{1.0f, counter, 1.0f} : eng::Vec3{counter, 1.0f, 1.0f});
  }
}

}  // namespace Gridlo
