#pragma once

#include "kit/interfaces/IFormatter.h"
#include "platform/core/Tracked.h"
#include "platform/ui/SkinnableComponent.h"
#include "platform/ui/controls/ButtonBase.h"

#include <QQmlComponent>

#include <array>
#include <memory>

namespace kit {

/// A numeric keypad. It collects a text and, when the user confirms, makes a number of it that lies
/// within its bounds. A bound that is not a number is no bound. The keyboard's digits, Backspace,
/// Enter and Escape work as its keys do.
class NumericPadCallOutContent : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER value NOTIFY settingsChanged)
    Q_PROPERTY(double minimum MEMBER minimum NOTIFY settingsChanged)
    Q_PROPERTY(double maximum MEMBER maximum NOTIFY settingsChanged)
    Q_PROPERTY(int precision MEMBER precision NOTIFY settingsChanged)
    Q_PROPERTY(bool useNegativeSign MEMBER useNegativeSign NOTIFY settingsChanged)
    Q_PROPERTY(bool required MEMBER required NOTIFY settingsChanged)
    Q_PROPERTY(bool displayBlankOnReset MEMBER displayBlankOnReset NOTIFY settingsChanged)
    Q_PROPERTY(QVariant custom MEMBER custom NOTIFY settingsChanged)
    Q_PROPERTY(bool isDecimalShown READ isDecimalShown WRITE setDecimalShown NOTIFY settingsChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY settingsChanged)

public:
    /// On confirming, once the number is stored; CLOSE_CALLOUT follows.
    static constexpr auto UPDATE_CALLOUT_VALUE = "updateCallOutValue";
    static constexpr auto CLOSE_CALLOUT = "closeCallOut";
    static constexpr auto CANCEL_CALLOUT = "cancelCallOut";
    static constexpr std::array BUTTON_LABELS{"1", "2", "3", "4", "5", "6",
                                              "7", "8", "9", ".", "0"};

    explicit NumericPadCallOutContent(QQuickItem* parent = nullptr);

    bool isDecimalShown() const { return *m_decimalShown; }
    void setDecimalShown(bool shown);
    const QString& title() const { return *m_title; }
    void setTitle(const QString& title);

    QString text() const;
    void setText(const QString& text);
    /// What one would type for the number: percent under a PercentageFormatter, and "" for none.
    QString textFor(double number) const;
    /// Disables the confirm button exactly while a required text is empty.
    void toggleCloseButtonInteractivity();

    double value = qQNaN();
    double minimum = 0;
    double maximum = 9'999'999;
    int precision = 0;
    /// How the rounding step writes a negative number, which stays negative either way.
    bool useNegativeSign = false;
    bool required = false;
    bool displayBlankOnReset = true;
    /// The next key replaces the text.
    bool isInitialInputAfterOpening = true;
    std::shared_ptr<IFormatter> formatter;
    QVariant custom;

signals:
    void settingsChanged();

protected:
    void partAdded(const QString& name, QObject* part) override;
    void commitProperties() override;
    void updateDisplayList(const QSizeF& size) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildKeys();
    platform::ButtonBase& addKey(QQmlComponent& factory, QQuickItem& container,
                                 const QString& styleNameStyle);
    platform::ButtonBase& addLabelledKey(const QString& label, QQuickItem& container,
                                         const QString& styleNameStyle);
    void calculateWidth();

    void pressKey(const QString& label);
    void backspace();
    void reset();
    void cancel();
    void confirm();

    bool takesPercent() const;
    double resetValue() const;
    double rounded(double number) const;

    platform::Tracked<bool> m_decimalShown;
    platform::Tracked<QString> m_title;
    QPointer<QQuickItem> m_wideKey;

    QPointer<QQmlComponent> m_numericPadButton;
    QPointer<QQmlComponent> m_backspaceButton;
    QPointer<QQuickItem> m_tile;
    QPointer<QObject> m_tileLayout;
    QPointer<QQuickItem> m_bottomRow;
    QPointer<QObject> m_contentGroupLayout;
    QPointer<QQuickItem> m_textDisplay;
    QPointer<QQuickItem> m_titleDisplay;
    QPointer<platform::ButtonBase> m_btnClose;
    QPointer<platform::ButtonBase> m_btnCancel;
    QPointer<platform::ButtonBase> m_btnReset;
};

} // namespace kit
