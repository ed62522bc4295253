#pragma once

#include <QString>

class QObject;

namespace kit {

/// The body of an ILocaleControl: holds the control's bundle name and its chain of path=key pairs,
/// and writes each key's text at that property path of the control.
class LocalizationChain {
public:
    /// A member of `control`.
    explicit LocalizationChain(QObject* control);

    /// Both setters apply the chain, unless it is deferred, so their order does not matter.
    const QString& bundleName() const { return m_bundleName; }
    void setBundleName(const QString& name);
    const QString& chain() const { return m_chain; }
    void setChain(const QString& chain);

    /// Does nothing while the bundle name or the chain is empty.
    void apply() const;

    /// A pair without "=" ends the chain with an Error, and is not taken as one without a key.
    bool isStrict = false;
    /// The setters only store, and the control applies the chain in its commit step.
    bool isDeferred = false;

private:
    QObject* m_control;
    QString m_bundleName;
    QString m_chain;
};

} // namespace kit
