#pragma once

#include "kit/ui/controls/CompositeSlider.h"

namespace kit {

class NumericPadCallOut;

/// A composite slider whose skin shows the value in a keypad field, a text field or a label. With
/// none of them, or with several, it has no value display. A list makes it show the items' labels,
/// from the first one.
class SuperHSlider : public kit::CompositeSlider {
    Q_OBJECT
    QML_ELEMENT
    /// The keypad's title.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)

public:
    static constexpr auto SLIDER_THUMB_PRESSED = "sliderThumbPressed";
    static constexpr auto SLIDER_THUMB_RELEASED = "sliderThumbReleased";

    explicit SuperHSlider(QQuickItem* parent = nullptr);

    const QString& title() const { return m_title; }
    void setTitle(const QString& title);

    void writeValue(double value) override;
    QObject* valueDisplayObject() const override;

signals:
    void titleChanged();

protected:
    virtual void txtiValueDisplay_focusInHandler();
    virtual void txtiValueDisplay_KeyUpHandler(int key);
    virtual void txtiValueDisplay_focusOutHandler();
    virtual void npcoValueDisplay_closeCallOutContentHandler();

    void showValueText(const QString& text) override;
    QString emptyValueText() const override;
    void queueValueText() override;
    void takeItems() override;
    void enterItemRange() override;
    void setValue(double value) override;

    void partAdded(const QString& name, QObject* part) override;
    void partRemoved(const QString& name, QObject* part) override;
    void commitProperties() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showInField(const QString& text);
    QString typedText() const;
    QString withoutSymbol(QString text) const;
    double typedNumber() const;
    void acceptTypedNumber(double number);

    QString m_title = "";
    QString m_untouchedText; ///< What the slider itself last put into the text field.

    QPointer<NumericPadCallOut> m_npcoValueDisplay;
    QPointer<QQuickItem> m_txtiValueDisplay;
    QPointer<QQuickItem> m_lblValueDisplay;
};

} // namespace kit
