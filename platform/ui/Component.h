#pragma once

#include <QQuickItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace platform {

/// An item with named styles and a commit step.
///
/// A setter stores its value (see Tracked) and calls invalidateProperties(). Once a frame, before
/// drawing, commitProperties() applies all that changed, then measure() and updateDisplayList()
/// run.
///
/// A subclass that QML uses names its base with the namespace, or qmllint cannot follow it.
class Component : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(StyledItem)
    Q_PROPERTY(QString styleName READ styleName WRITE setStyleName NOTIFY styleNameChanged)
    /// Every style that applies, by name: what a skin binds to.
    Q_PROPERTY(QVariant styles READ styles NOTIFY stylesChanged)
    /// The styles of this one item, as with setStyle().
    Q_PROPERTY(QVariantMap ownStyles READ ownStyles WRITE addOwnStyles NOTIFY stylesChanged)

public:
    explicit Component(QQuickItem* parent = nullptr);

    /// The name of the skin part that this component is, or else its object name.
    QString id() const { return objectName(); }

    /// Builds the children, once. It happens by itself at the first commit, or when QML has made
    /// the component; a container calls it to have the children at once.
    void initialize();
    bool isInitialized() const { return m_initialized; }

    void invalidateProperties();
    /// Commits now what would wait for the next frame, also in the components inside.
    void validateNow();

    /// One or more names, separated by blanks; a later one wins.
    const QString& styleName() const { return m_styleName; }
    void setStyleName(const QString& styleName);

    /// The first of: the item's own style, its style names', its classes' from the most derived,
    /// its container's (for an inheriting style), the global one. Invalid when not set.
    QVariant getStyle(const QString& name) const { return resolvedStyles().value(name); }
    /// None unless the style holds a number.
    std::optional<double> numberStyle(const QString& name) const;
    /// An invalid value clears the item's own style.
    void setStyle(const QString& name, const QVariant& value);

    QVariant styles() const { return resolvedStyles(); }
    const QVariantMap& ownStyles() const { return m_ownStyles; }
    void addOwnStyles(const QVariantMap& styles);

signals:
    void styleNameChanged();
    void stylesChanged();

    /// Before and after createChildren().
    void preinitialized();
    void initialized();
    /// After the first commit, and before its updateComplete().
    void creationComplete();
    /// After each commit.
    void updateComplete();

protected:
    virtual void createChildren() {}
    virtual void commitProperties() {}
    virtual void measure() {}
    virtual void updateDisplayList(const QSizeF&) {}
    /// A style has changed: the named one, or any if the name is empty.
    virtual void styleChanged(const QString&) {}

    void componentComplete() override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    const QStringList& selectors() const;
    const QVariantMap& resolvedStyles() const;
    void refreshStyles(const QString& name);

    QString m_styleName;
    QVariantMap m_ownStyles;
    mutable std::optional<QVariantMap> m_resolvedStyles;
    /// Kept, since every rule that the stylesheet adds asks for them.
    mutable std::optional<QStringList> m_selectors;
    bool m_initialized = false;
    bool m_created = false;
    bool m_invalid = false;
};

} // namespace platform
