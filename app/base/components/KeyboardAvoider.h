#pragma once

#include "platform/device/Timer.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace app {

/// Decides how the registration form slides, so that the field being edited stays above the soft
/// keyboard. The form's skin reports the fields' focus to it and plays the slides.
class KeyboardAvoider : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Where the three rows lie in the form, and the height of the stage at start-up.
    Q_PROPERTY(qreal idY MEMBER idY)
    Q_PROPERTY(qreal dateY MEMBER dateY)
    Q_PROPERTY(qreal zipCodeY MEMBER zipCodeY)
    Q_PROPERTY(qreal stageHeight MEMBER stageHeight)
    /// The ID's text is hidden while the form has slid for the ZIP code.
    Q_PROPERTY(bool isIdShown READ isIdShown NOTIFY isIdShownChanged)

public:
    enum Field { Id, Month, Year, ZipCode };
    Q_ENUM(Field)

    explicit KeyboardAvoider(QObject* parent = nullptr);

    bool isIdShown() const { return m_isIdShown; }
    /// Whether a soft keyboard shows, as the input method reports. Without one, nothing is covered
    /// and the form stays put.
    void setKeyboardShown(bool shown);

    /// A field has received or lost the focus.
    Q_INVOKABLE void setFocused(app::KeyboardAvoider::Field field, bool focused);

    qreal idY = 0;
    qreal dateY = 0;
    qreal zipCodeY = 0;
    qreal stageHeight = 0;

signals:
    void isIdShownChanged();
    void slideRequested(qreal from, qreal to);
    /// The form is to slide back from wherever it is.
    void settleRequested();

private:
    struct Offsets {
        qreal date;
        qreal zipCode;
    };

    void softKeyboardActivateHandler(Field field);
    void softKeyboardDeactivateHandler(Field field);
    bool isGrpRegistrationNeedMoving(Field field);
    void transitionToNormalState();
    qreal offsetFor(Field field);
    void setIdShown(bool shown);

    /// The field that the form has slid for. The ID's place is the normal one.
    Field m_slidFor = Id;
    std::optional<Field> m_focused;
    std::optional<Field> m_activated;
    bool m_isDateScrolledUp = false;
    bool m_isZipCodeScrolledUp = false;
    bool m_isIdShown = true;
    bool m_isKeyboardShown = false;
    /// Measured once, at the first slide.
    std::optional<Offsets> m_offsets;
    platform::Timer m_normalizeStateTimer;
};

} // namespace app
