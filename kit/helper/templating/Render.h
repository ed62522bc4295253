#pragma once

#include "kit/helper/templating/Budget.h"
#include "kit/helper/templating/PropertyIndex.h"

namespace kit::templating {

/// What the render under way has spent, and what it knows of its view's objects.
struct Render {
    explicit Render(const Limits& limits)
        : budget(limits)
        , properties(budget)
    {
    }

    Budget budget;
    PropertyIndex properties;
    /// How many renders go through each template's tokens at once, each template counted once.
    QHash<const void*, qsizetype> templatesInUse;
};

} // namespace kit::templating
