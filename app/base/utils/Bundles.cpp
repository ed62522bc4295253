/*
 * Loads the built-in JSON bundles for the default locale and adds them to the runtime's resources.
 */
#include "app/base/utils/Bundles.h"

#include "app/base/utils/ContentFile.h"
#include "platform/device/Runtime.h"

namespace app {

void Bundles::load()
{
    const QString locale = platform::ResourceManager::DEFAULT_LOCALE;
    auto& resources = platform::runtime().resources();
    for (const auto* name : {HELP_CONTENTS, TOP_NAVIGATION}) {
        const auto path =
            QString("%1/bundles/%2/%3.json").arg(ContentFile::BUILT_IN_FOLDER, locale, name);
        resources.addResourceBundle(platform::ResourceBundle::load(locale, name, path));
    }
    // Runs once, after both bundles are in. If the second fails to load, the first stays added and
    // this step is not reached.
    resources.update();
}

} // namespace app
