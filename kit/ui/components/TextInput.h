#pragma once

#include "kit/ui/components/ValueControl.h"
#include "platform/core/Tracked.h"
#include "platform/event/Event.h"

#include <QSet>

#include <functional>
#include <optional>

namespace kit {

/// A line in which the user types a number or a text. It filters the characters, snaps a number to
/// its grid, shows the value through its formatter, and checks that a required one is there.
///
/// A value set in code is snapped and shown at the next commit; a typed one takes effect at once.
/// Under the style "platform" = "mobile" each edit is read as it happens, and not only when its key
/// is released.
class TextInput : public kit::ValueControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueCommit)
    /// What the field shows. Writing it writes the value.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString prompt READ prompt WRITE setPrompt NOTIFY promptChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool isNumeric READ isNumeric WRITE setNumeric NOTIFY isNumericChanged)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY inputSettingsChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY inputSettingsChanged)
    Q_PROPERTY(double stepSize READ stepSize WRITE setStepSize NOTIFY inputSettingsChanged)
    Q_PROPERTY(
        QString restriction READ restriction WRITE setRestriction NOTIFY inputSettingsChanged)
    Q_PROPERTY(QString restrict READ restriction WRITE setRestriction NOTIFY inputSettingsChanged)
    Q_PROPERTY(int maxChars MEMBER maxChars NOTIFY inputSettingsChanged)
    Q_PROPERTY(bool liveUpdate MEMBER liveUpdate NOTIFY inputSettingsChanged)
    Q_PROPERTY(bool editable MEMBER editable NOTIFY inputSettingsChanged)
    /// Qt.InputMethodHints for the soft keyboard. Without any, the skin goes by `isNumeric`.
    Q_PROPERTY(int inputMethodHints MEMBER inputMethodHints NOTIFY inputSettingsChanged)
    Q_PROPERTY(bool isRequireIndicatorDisplayInternal MEMBER isRequireIndicatorDisplayInternal
                   NOTIFY inputSettingsChanged)

public:
    explicit TextInput(QQuickItem* parent = nullptr);

    void initListeners(const QString& type, std::function<void(platform::Event&)> handler);

    /// A number, or a text: in text mode, and after a key release under the NullFormatter.
    const QVariant& value() const { return m_value; }
    /// None empties the field.
    void setValue(const QVariant& value);
    QString text() const;
    void setText(const QString& text) { setValue(text); }
    /// The value as the formatter writes it.
    QString valueDisplay() const;
    void updateValueDisplayObject();
    QObject* valueDisplayObject() const override { return m_textDisplay; }

    QString prompt() const { return m_prompt.value_or(QString()); }
    /// With the empty prompt, as against none, the field shows and validates every value.
    void setPrompt(const QString& prompt);
    const QString& errorString() const { return m_errorString; }

    bool isNumeric() const { return *m_numeric; }
    /// Text mode lifts the restriction, unless one is set for the same commit.
    void setNumeric(bool numeric);
    double minimum() const { return *m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return *m_maximum; }
    void setMaximum(double maximum);
    double stepSize() const { return *m_stepSize; }
    void setStepSize(double step);
    /// The allowed characters, as the inside of a character class. The empty text allows all.
    const QString& restriction() const { return *m_restriction; }
    void setRestriction(const QString& restriction);
    void setFormatter(std::shared_ptr<IFormatter> formatter) override;

    /// Reads the text if the key changed it. Enter also ends the edit.
    void onKeyUpHandler(int key);
    /// Only for a value that has changed since the last time, or lies at a bound.
    void dispatchValueChanged() override;
    void doValidation() override;

    int maxChars = 0; ///< 0 for no limit.
    /// Every edit raises "valueChanged", and values set in code are dropped while the user edits.
    bool liveUpdate = false;
    bool editable = true;
    int inputMethodHints = Qt::ImhNone;
    /// When it is off, the view shows an indicator of its own and lowers isRequiredIndicatorShown.
    bool isRequireIndicatorDisplayInternal = true;
    /// Raised by each edit: the indicator may now follow the validation.
    bool isRequiredIndicatorShown = false;
    /// Takes the place of the check for a required value, and sets `isValid` itself.
    std::function<void()> validationFunction;
    QVariant prevChangeValue;

signals:
    void valueCommit();
    void textChanged();
    void promptChanged();
    void errorStringChanged();
    void isNumericChanged();
    void inputSettingsChanged();

protected:
    double nearestValidValue(double value, double step) const;
    void commitValue(double number);

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    void commitProperties() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onFieldTextChanged();

private:
    void settingChanged();
    void commitBounds();
    void commitFormatter();
    void commitValueAndGrid();
    void commitMode();

    bool filterFieldEvent(QEvent& event);
    bool onKeyDown(const QKeyEvent& event);
    void onFocusInHandler();
    /// Shows the text to edit, and selects it.
    void prepareEdit();
    void onFocusOutHandler();
    void onChangeHandler();

    bool restrictEdit();
    std::pair<qsizetype, qsizetype> selection() const;
    void takeTypedValue();
    void takeTypedNumber();
    void acceptTyped(const QVariant& value);
    void finishEdit();
    void showText(const QString& text);
    void setErrorString(const QString& error);
    QString currencySymbol() const;

    QVariant m_value;
    platform::Tracked<QVariant> m_valueSetInCode;
    platform::Tracked<bool> m_numeric{true};
    platform::Tracked<double> m_minimum{0};
    platform::Tracked<double> m_maximum{9'999'999};
    platform::Tracked<double> m_stepSize{1};
    platform::Tracked<QString> m_restriction{"-0-9\\."};
    bool m_isFormatterChanged = false;
    std::optional<QString> m_prompt;
    QString m_errorString;

    bool m_isFocused = false;
    bool m_isEditPending = false;
    std::optional<QString> m_editToPrepare; ///< The text to show for editing, if it changes.
    bool m_handlesEveryEdit = false;
    bool m_isEditUnread = false; ///< The user has changed the text since it was last read.
    QSet<int> m_keysDown;
    QPointF m_pressPosition;
    QString m_shownText;
    /// Taken as an input reaches the field, for the edit that it makes.
    std::optional<std::pair<qsizetype, qsizetype>> m_selectionBeforeInput;

    QPointer<QQuickItem> m_textDisplay;
    QPointer<QQuickItem> m_promptDisplay;
    QPointer<QQuickItem> m_requireIndicatorDisplay;
};

} // namespace kit
