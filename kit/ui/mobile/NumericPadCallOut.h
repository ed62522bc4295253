#pragma once

#include "kit/ui/components/ValueControl.h"
#include "kit/ui/mobile/NumericPadCallOutContent.h"
#include "platform/core/Tracked.h"
#include "platform/ui/popup/Callout.h"

namespace kit {

/// A number field that takes its number from a keypad in a call-out. Not-a-number stands for an
/// empty value, and for no bound.
class NumericPadCallOut : public kit::ValueControl {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueCommit)
    Q_PROPERTY(QString formattedValueDisplay READ formattedValueDisplay NOTIFY valueCommit)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum NOTIFY padSettingsChanged)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum NOTIFY padSettingsChanged)
    Q_PROPERTY(
        bool isDecimalShown READ isDecimalShown WRITE setDecimalShown NOTIFY padSettingsChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY padSettingsChanged)
    Q_PROPERTY(QString valueDisplayText READ valueDisplayText WRITE setValueDisplayText NOTIFY
                   padSettingsChanged)
    Q_PROPERTY(QString nullDisplayText READ nullDisplayText WRITE setNullDisplayText NOTIFY
                   padSettingsChanged)
    Q_PROPERTY(int precision MEMBER precision NOTIFY padSettingsChanged)
    Q_PROPERTY(bool isCallOutBlankOnOpen MEMBER isCallOutBlankOnOpen NOTIFY padSettingsChanged)
    Q_PROPERTY(bool isCalloutModal MEMBER isCalloutModal NOTIFY padSettingsChanged)

public:
    static constexpr auto OPEN_CALLOUT_CONTENT = "openCallOutContent";
    /// After a confirm: the field has its new value, and has closed the call-out.
    static constexpr auto CLOSE_CALLOUT_CONTENT = "closeCallOutContent";
    static constexpr auto CANCEL_CALLOUT_CONTENT = "cancelCallOutContent";

    explicit NumericPadCallOut(QQuickItem* parent = nullptr);

    double value() const { return *m_value; }
    void setValue(double value);
    QString formattedValueDisplay() const;
    QObject* valueDisplayObject() const override { return m_valueDisplay; }

    double minimum() const { return m_minimum; }
    void setMinimum(double minimum);
    double maximum() const { return m_maximum; }
    void setMaximum(double maximum);
    bool isDecimalShown() const { return *m_decimalShown; }
    void setDecimalShown(bool shown);
    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    /// Shown in place of the formatted value, until a later commit brings another value.
    const QString& valueDisplayText() const { return *m_valueDisplayText; }
    void setValueDisplayText(const QString& text);
    /// Only kept, for the field's users. It is a blank at the least.
    const QString& nullDisplayText() const { return m_nullDisplayText; }
    void setNullDisplayText(const QString& text);

    /// Opens the keypad.
    Q_INVOKABLE void btnCalloutTrigger_clickHandler();
    void doValidation() override;

    /// Both take effect in the next commit step.
    void setBundleName(const QString& name) override;
    void setBundlePropertiesChain(const QString& chain) override;

    int precision = 0; ///< The decimal places of a confirmed value.
    bool isCallOutBlankOnOpen = true;
    bool isCalloutModal = true;

signals:
    void valueCommit();
    void padSettingsChanged();

protected:
    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;

    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool childMouseEventFilter(QQuickItem* item, QEvent* event) override;

private:
    void handleRelease(const QSinglePointEvent& event);
    void attachKeypad();
    void handOnSettings();
    /// Applies the localisation chain in the next commit step.
    void applyLocalizationLater();
    void open();
    void finishOpening();
    void onKeypadConfirmed();
    void closeCallOut(const QString& eventType);
    void showValue();

    platform::Tracked<double> m_value{qQNaN()};
    platform::Tracked<bool> m_decimalShown;
    platform::Tracked<QString> m_valueDisplayText;
    double m_minimum = qQNaN();
    double m_maximum = qQNaN();
    QString m_title;
    QString m_nullDisplayText = " ";
    bool m_hasLocalizationChanged = false;

    QPointer<QQuickItem> m_valueDisplay;
    QPointer<platform::ButtonBase> m_btnCalloutTrigger;
    QPointer<QQuickItem> m_lblRequiredIndicator;
    QPointer<QQuickItem> m_imgRequiredIndicator;
    QPointer<NumericPadCallOutContent> m_keypad;
    QPointer<platform::Callout> m_callOut;
};

} // namespace kit
