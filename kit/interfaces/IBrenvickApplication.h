#pragma once

class QString;

namespace platform {
class View;
}

namespace kit {

/// An application whose screens follow a navigation state machine.
class IBrenvickApplication {
public:
    virtual ~IBrenvickApplication() = default;

    /// The view bridge that the navigator shows now.
    virtual platform::View* getActiveView() const = 0;
    /// Moves the navigator to the screen of a navigation state.
    virtual void showMappedFSMView(const QString& state) = 0;
};

} // namespace kit
