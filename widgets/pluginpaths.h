#pragma once

// Qt prefers the icon-engine plugins it finds on disk over the ones compiled
// into the program. Where the Qt installation ships its own SVG icon engine
// (system Qt on Linux), that engine would draw the program's SVG icons and
// they would no longer follow the theme. Called before the application object
// exists, this points Qt at plugin folders that mirror the installed ones
// without their icon engines; every other plugin (platforms, image formats,
// styles, ...) is found as before.
namespace pluginpaths {

// Returns true when a plugin folder had to be mirrored.
bool hideInstalledIconEngines();

} // namespace pluginpaths
