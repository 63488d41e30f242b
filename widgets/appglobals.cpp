#include "appglobals.h"

namespace GlobalViewer {

QWidget* AppMainForm = nullptr;

} // namespace GlobalViewer
