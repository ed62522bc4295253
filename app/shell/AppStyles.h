#pragma once

#include <QUrl>

namespace app {

/// The stylesheet that fixes the look of the app. It lies over the kit's.
QUrl styleSheet();

} // namespace app
