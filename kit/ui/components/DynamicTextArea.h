#pragma once

#include "platform/core/Tracked.h"
#include "platform/text/RichTextLayout.h"
#include "platform/ui/SkinnableComponent.h"

namespace kit {

/// Shows HTML, or plain text, wrapped at its width and as high as its content. It loads and opens
/// nothing: a link that the user takes is only reported.
///
/// Styles: "font", "color", "lineHeight", "linkColor" and "linkHoverColor".
class DynamicTextArea : public platform::SkinnableComponent {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString htmlText READ htmlText WRITE setHtmlText NOTIFY htmlTextChanged)
    /// The words that are shown. Writing it shows plain text.
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY valueCommit)
    /// While it is off, the implicit height stays as it is, and what does not fit scrolls.
    Q_PROPERTY(bool autoResize MEMBER autoResize NOTIFY settingsChanged)
    /// Without content the area is 0 high, rather than one line.
    Q_PROPERTY(bool isHeightContentRelated READ isHeightContentRelated WRITE setHeightContentRelated
                   NOTIFY settingsChanged)
    /// Its words can be selected by mouse and copied, and remain unchanged.
    Q_PROPERTY(bool selectable MEMBER selectable NOTIFY settingsChanged)
    Q_PROPERTY(QString styleableTextFieldName MEMBER styleableTextFieldName NOTIFY settingsChanged)
    /// For the skin: of each link its `href`, its `words`, and the rectangles `firstLine` and
    /// `otherLines` that it covers.
    Q_PROPERTY(QVariantList links READ links NOTIFY linksChanged)

public:
    explicit DynamicTextArea(QQuickItem* parent = nullptr);

    const QString& htmlText() const { return *m_htmlText; }
    /// Ignores a null text, which stands for none, and a repeated one unless it is empty.
    void setHtmlText(const QString& html);

    QString text() const { return m_content->plainText(); }
    void setText(const QString& text);

    bool isHeightContentRelated() const { return m_isHeightContentRelated; }
    void setHeightContentRelated(bool related);

    const QVariantList& links() const { return m_links; }
    Q_INVOKABLE void setLinkHovered(int index, bool hovered);

    bool autoResize = true;
    bool selectable = false;
    QString styleableTextFieldName;

signals:
    /// The HTML has been applied, at the commit after it was set.
    void htmlTextChanged();
    /// Content of either kind has been applied.
    void valueCommit();
    /// `href` is as the HTML gives it, and may come from anybody.
    void linkActivated(const QString& href);
    void linksChanged();
    void settingsChanged();

protected:
    void partAdded(const QString& name, QObject* part) override;
    void styleChanged(const QString& name) override;
    void commitProperties() override;

private slots:
    void followLayout();

private:
    void writeDocument();
    void autoResizeHandle();
    void placeLinks();
    QString failureMessage() const;

    platform::Tracked<QString> m_htmlText{""};
    platform::Tracked<platform::RichText> m_content;
    bool m_isHeightContentRelated = false;
    bool m_isDocumentStale = true;
    platform::RichTextLayout m_layout;
    QVariantList m_links;
    QPointer<QQuickItem> m_textDisplay;
};

} // namespace kit
