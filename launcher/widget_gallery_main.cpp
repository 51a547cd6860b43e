// gridlo-widgets: the engine's widget gallery, with the same command line as the game.
#include "engine/app/app_runner.h"
#include "scenes/widget_gallery.h"

int main(int argc, char** argv) { return eng::RunFromCommandLine(argc, argv, scenes::MakeWidgetGallery()); }
