/*
 * Creates the one shared drop list on its first use.
 */
#include "engine/platform/file_drops.h"

namespace eng {

FileDrops& FileDrops::Shared() {
  static FileDrops drops;
  return drops;
}

}  // namespace eng
