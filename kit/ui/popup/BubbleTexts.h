#pragma once

#include "platform/core/Tracked.h"

#include <QString>

#include <array>

namespace platform {
class Component;
}

namespace kit {

/// What an information bubble says. The bubble and its icon both take these texts, and hold them
/// until their next commit. Each is null until it is set.
class BubbleTexts {
public:
    /// HTML.
    QString textDisplayValue() const { return *m_html; }
    /// Passes over the text that is held already. The empty text is not the null one.
    void setTextDisplayValue(const QString& html);

    QString titleDisplayValue() const { return *m_captions[Title]; }
    void setTitleDisplayValue(const QString& text) { setCaption(Title, text); }
    QString labelDisplay1Value() const { return *m_captions[Label1]; }
    void setLabelDisplay1Value(const QString& text) { setCaption(Label1, text); }
    QString labelDisplay2Value() const { return *m_captions[Label2]; }
    void setLabelDisplay2Value(const QString& text) { setCaption(Label2, text); }
    QString labelDisplay3Value() const { return *m_captions[Label3]; }
    void setLabelDisplay3Value(const QString& text) { setCaption(Label3, text); }

    enum Caption { Label1, Label2, Label3, Title };
    static constexpr std::array CAPTIONS{Label1, Label2, Label3, Title};

    void setCaption(Caption caption, const QString& text);

protected:
    /// A base of `component`.
    explicit BubbleTexts(platform::Component* component)
        : m_component(component)
    {
    }
    ~BubbleTexts() = default;

    platform::Tracked<QString> m_html;
    std::array<platform::Tracked<QString>, CAPTIONS.size()> m_captions;

private:
    platform::Component* m_component;
};

} // namespace kit
