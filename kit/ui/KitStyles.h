#pragma once

#include <QUrl>

namespace kit {

/// The stylesheet that gives the kit's components their default skins. An app adds its own after
/// it.
QUrl styleSheet();

} // namespace kit
