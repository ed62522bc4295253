#pragma once

#include "platform/ui/Component.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <vector>

namespace platform {

/// A component whose behaviour is C++ and whose look is a skin: the QML file that its style
/// "skinClass" names. The skin fills the component and gives it its implicit size. It has a typed
/// `hostComponent`, its `state` is the skin state, and the items with agreed ids are its parts.
class SkinnableComponent : public platform::Component {
    Q_OBJECT
    QML_ANONYMOUS

public:
    static constexpr auto SKIN_CLASS = "skinClass";
    static constexpr auto STATE_NORMAL = "normal";
    static constexpr auto STATE_DISABLED = "disabled";

    explicit SkinnableComponent(QQuickItem* parent = nullptr);
    ~SkinnableComponent() override;

    QQuickItem* skin() const { return m_skin; }
    /// The attached part of that name, or null.
    QObject* skinPart(const QString& name) const;
    /// Whether the component has a part of that name, attached or not.
    bool declaresPart(const QString& name) const;
    /// The component in whose skin this one lies, or null.
    SkinnableComponent* owner() const;

    /// For a skin that makes a part late, with a Loader: attaches the parts that are there now.
    Q_INVOKABLE void findSkinParts();

    /// Has the skin state asked for again at the next commit.
    void invalidateSkinState();

signals:
    /// The skin is in its new state, and any transition into it has ended.
    void skinStateReached();

protected:
    enum class Need { Optional, Required };

    /// Called in the constructor. `field` then holds the object that has this id in the skin, or
    /// that a property of this name on the skin's root holds (for the parts of a base skin).
    template <typename T>
    void declarePart(const QString& name, QPointer<T>& field, Need need = Need::Optional)
    {
        const auto assign = [&field](QObject* part) { return (field = qobject_cast<T*>(part)); };
        m_parts.push_back({name, need, assign, {}});
    }

    virtual void partAdded(const QString& /*name*/, QObject* /*part*/) {}
    /// Afterwards, this component's connections to the part and its listeners on it end.
    virtual void partRemoved(const QString& /*name*/, QObject* /*part*/) {}

    virtual void attachSkin();
    virtual void detachSkin();
    /// For a destructor that needs the skin gone before the members. It calls no hook.
    void destroySkin();
    /// A skin need not declare the states in which it changes nothing.
    virtual QString getCurrentSkinState();

    void createChildren() override;
    void commitProperties() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private slots:
    void checkSkinStateReached();

private:
    struct Part {
        QString name;
        Need need;
        std::function<QObject*(QObject*)> assign;
        QPointer<QObject> instance;
    };

    void attachParts();
    void applySkinState();

    std::vector<Part> m_parts;
    QPointer<QQuickItem> m_skin;
    QUrl m_skinClass;
    bool m_skinStateInvalid = true;
    bool m_changingSkinState = false;
};

/// Writes a property of an optional part that is a plain QML item.
void setPartProperty(QObject* part, const char* name, const QVariant& value);

} // namespace platform
