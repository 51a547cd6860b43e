// Tells layout groups how to size one child, or that it stands outside the layout.
// A negative value leaves that size to the child's own widget (or 0).
#pragma once

#include "engine/core/component.h"
#include "engine/core/scene_changes.h"

namespace eng {

class LayoutElement : public Component {
 public:
  bool ignoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool ignore) { ChangeField(ignoreLayout_, ignore); }

  float minWidth() const { return minWidth_; }
  float minHeight() const { return minHeight_; }
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float flexibleWidth() const { return flexibleWidth_; }
  float flexibleHeight() const { return flexibleHeight_; }
  void SetMinWidth(float v) { ChangeField(minWidth_, v); }
  void SetMinHeight(float v) { ChangeField(minHeight_, v); }
  void SetPreferredWidth(float v) { ChangeField(preferredWidth_, v); }
  void SetPreferredHeight(float v) { ChangeField(preferredHeight_, v); }
  void SetFlexibleWidth(float v) { ChangeField(flexibleWidth_, v); }
  void SetFlexibleHeight(float v) { ChangeField(flexibleHeight_, v); }

 private:
  bool ignoreLayout_ = false;
  float minWidth_ = -1, minHeight_ = -1;
  float preferredWidth_ = -1, preferredHeight_ = -1;
  float flexibleWidth_ = -1, flexibleHeight_ = -1;
};

}  // namespace eng
