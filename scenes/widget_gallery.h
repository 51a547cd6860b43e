// A page that shows what the engine's widgets can do: texts in three languages, buttons
// that count taps and click, a layout group, a masked paged scroller, a running tween and
// a small pixel picture drawn large and sharp.
#pragma once

#include "engine/app/app_runner.h"

namespace scenes {

eng::GameDescription MakeWidgetGallery();

}  // namespace scenes
