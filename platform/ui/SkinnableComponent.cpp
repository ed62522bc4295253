/*
 * Loads the QML skin that the style "skinClass" names, ties its objects to the declared parts and
 * drives its state. createChildren() attaches the first skin; each commit compares the style with
 * the skin in use, swaps the skin if they differ, and then applies the state if it was
 * invalidated. A part's typed field is still set while partRemoved() runs for it, and is cleared
 * after that. skinStateReached() follows a state change at once, or when the running transitions
 * have ended.
 */
#include "platform/ui/SkinnableComponent.h"

#include "platform/core/Error.h"
#include "platform/event/EventDispatcher.h"
#include "platform/ui/Stage.h"

#include <QQmlContext>
#include <QQmlListReference>

#include <algorithm>

namespace platform {

namespace {

QObject* findPart(const QQuickItem& skin, const QString& name)
{
    // An id wins over a property of the same name. A name that is neither gives an invalid
    // variant, and so null.
    if (QObject* part = qmlContext(&skin)->objectForName(name))
        return part;
    return skin.property(qUtf8Printable(name)).value<QObject*>();
}

} // namespace

SkinnableComponent::SkinnableComponent(QQuickItem* parent)
    : Component(parent)
{
    setFlag(ItemIsFocusScope);
    connect(this, &QQuickItem::enabledChanged, this, &SkinnableComponent::invalidateSkinState);
}

SkinnableComponent::~SkinnableComponent()
{
    // A subclass's destructor may have called this already. m_skin is then null, being a QPointer,
    // and the second delete does nothing.
    destroySkin();
}

void SkinnableComponent::destroySkin()
{
    // The subclass is gone or going, so nothing that the dying skin signals may reach it.
    disconnect(this, nullptr, this, nullptr);
    for (const Part& part : m_parts) {
        if (part.instance) {
            part.instance->disconnect(this);
            removeEventListeners(part.instance, this);
        }
    }
    delete m_skin;
}

QObject* SkinnableComponent::skinPart(const QString& name) const
{
    const auto part = std::ranges::find(m_parts, name, &Part::name);
    return part == m_parts.end() ? nullptr : part->instance.data();
}

bool SkinnableComponent::declaresPart(const QString& name) const
{
    return std::ranges::find(m_parts, name, &Part::name) != m_parts.end();
}

SkinnableComponent* SkinnableComponent::owner() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* host = qobject_cast<SkinnableComponent*>(item))
            return host;
    }
    return nullptr;
}

void SkinnableComponent::findSkinParts()
{
    // Parts that are attached already are skipped, so repeated calls announce only the new ones.
    if (m_skin)
        guarded([this] { attachParts(); });
}

void SkinnableComponent::invalidateSkinState()
{
    m_skinStateInvalid = true;
    invalidateProperties();
}

void SkinnableComponent::attachSkin()
{
    // Stored before anything can throw, so that a skin that fails to load is not tried again at
    // every commit, but only once the style names another.
    m_skinClass = getStyle(SKIN_CLASS).toUrl();
    if (m_skinClass.isEmpty()) {
        throw Error(
            QString("The stylesheet must give %1 a skinClass.").arg(metaObject()->className()));
    }

    m_skin = stage().createItem(m_skinClass, this, {{"hostComponent", QVariant::fromValue(this)}});
    const auto followSkin = [this] {
        setImplicitSize(m_skin->implicitWidth(), m_skin->implicitHeight());
    };
    connect(m_skin, &QQuickItem::implicitWidthChanged, this, followSkin);
    connect(m_skin, &QQuickItem::implicitHeightChanged, this, followSkin);
    followSkin();
    m_skin->setSize(size());

    attachParts();
    // Checked as soon as the skin is made, so a part that a Loader brings later has to be declared
    // Optional.
    for (const Part& part : m_parts) {
        if (part.need == Need::Required && !part.instance) {
            throw Error(QString("The skin %1 must have the part %2.")
                            .arg(m_skinClass.fileName(), part.name));
        }
    }
    // A new skin has not been given the component's state yet.
    invalidateSkinState();
}

void SkinnableComponent::detachSkin()
{
    for (Part& part : m_parts) {
        // A part that the skin has deleted by itself reads as null here, and gets no
        // partRemoved().
        if (QObject* instance = std::exchange(part.instance, nullptr)) {
            partRemoved(part.name, instance);
            instance->disconnect(this);
            removeEventListeners(instance, this);
            part.assign(nullptr);
        }
    }
    if (QQuickItem* skin = std::exchange(m_skin, nullptr)) {
        skin->disconnect(this);
        skin->setVisible(false);
        // Code of the old skin may still be on the call stack, so it is hidden now and deleted
        // from the event loop.
        skin->deleteLater();
    }
}

QString SkinnableComponent::getCurrentSkinState()
{
    return isEnabled() ? STATE_NORMAL : STATE_DISABLED;
}

void SkinnableComponent::createChildren()
{
    attachSkin();
}

void SkinnableComponent::commitProperties()
{
    if (getStyle(SKIN_CLASS).toUrl() != m_skinClass) {
        detachSkin();
        attachSkin();
    }
    // While there is no skin the flag is left as it is, and the state waits for the next one.
    if (m_skin && std::exchange(m_skinStateInvalid, false))
        applySkinState();
}

void SkinnableComponent::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    Component::geometryChange(newGeometry, oldGeometry);
    if (m_skin)
        m_skin->setSize(size());
}

/// Fills every field before it announces the first part, so that a hook can use them all.
void SkinnableComponent::attachParts()
{
    std::vector<const Part*> added;
    for (Part& part : m_parts) {
        QObject* found = part.instance ? nullptr : findPart(*m_skin, part.name);
        if (!found)
            continue;
        part.instance = part.assign(found);
        // The cast in declarePart() gives null for an object of another class.
        if (!part.instance) {
            throw Error(QString("The part %1 of the skin %2 is of the wrong type.")
                            .arg(part.name, m_skinClass.fileName()));
        }
        if (found->objectName().isEmpty())
            found->setObjectName(part.name);
        // The pointers into m_parts hold because the list grows only in declarePart(), which
        // belongs in constructors.
        added.push_back(&part);
    }
    for (const Part* part : added)
        partAdded(part->name, part->instance);
}

void SkinnableComponent::applySkinState()
{
    // Setting the state can stop or start transitions, whose signals call checkSkinStateReached().
    // With the flag down those calls return, and the one check that counts comes after the state
    // is set.
    m_changingSkinState = false;
    m_skin->setState(getCurrentSkinState());
    m_changingSkinState = true;
    checkSkinStateReached();
}

void SkinnableComponent::checkSkinStateReached()
{
    if (!m_changingSkinState || !m_skin)
        return;

    const QQmlListReference transitions(m_skin, "transitions");
    for (qsizetype index = 0; index < transitions.count(); ++index) {
        const QObject* transition = transitions.at(index);
        // One running transition is enough to wait for. Its signal leads back here, and the whole
        // list is looked through again. The connection outlives the wait, so UniqueConnection
        // keeps later checks from adding a second.
        if (transition->property("running").toBool()) {
            // QML's Transition has no public C++ class to name the signal by.
            connect(transition, SIGNAL(runningChanged()), this, SLOT(checkSkinStateReached()),
                    Qt::UniqueConnection);
            return;
        }
    }
    // Lowered before the signal, so that a handler may set off the next state change, and later
    // runs of a connected transition announce nothing.
    m_changingSkinState = false;
    emit skinStateReached();
}

void setPartProperty(QObject* part, const char* name, const QVariant& value)
{
    // An optional part that the skin lacks is null, and the write is dropped.
    if (part)
        part->setProperty(name, value);
}

} // namespace platform
