#pragma once

#include <QList>
#include <QStringList>
#include <QUrl>

namespace app {

/// The stylesheet that fixes the look of the app. It lies over the kit's.
QUrl styleSheet();

/// The stylesheets and the skins of a registered user's first screen, the inbox, in the order it
/// needs them, so that they can be compiled while the app is still being set up. A file that is
/// left out is compiled when it is first needed.
QList<QUrl> firstScreenFiles();

/// The theme's text styles that the same screen draws, whose fonts can be loaded meanwhile.
QStringList firstScreenTextStyles();

} // namespace app
