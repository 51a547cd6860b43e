/*
 * Builds a row of icons and restyles the whole row at each page change; a page outside the row
 * leaves all of them off.
 */
#include "game/ui/page_icon_group.h"

void PageIconGroup::SetUp(int pageCount) {
  pageIcons.clear();
  for (int i = 0; i < pageCount; ++i) pageIcons.push_back(pageIconTemplate.Instantiate(gameObject()));
  isSetUp = true;
  SetPage(0);
}

void PageIconGroup::SetPage(int page) {
  if (!isSetUp) return;
  for (std::size_t i = 0; i < pageIcons.size(); ++i) {
    const bool on = static_cast<int>(i) == page;
    pageIcons[i]->SetColor(on ? onColor : offColor);
    pageIcons[i]->SetSprite(on ? onSprite : offSprite);
  }
}
