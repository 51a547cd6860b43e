// Components that must act once the layout of their canvas is known (a pager keeping its
// content on the current page, for example).
#pragma once

namespace eng {

class IPostLayout {
 public:
  virtual ~IPostLayout() = default;
  virtual void AfterLayout() = 0;
};

}  // namespace eng
