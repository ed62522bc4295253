#pragma once

#include <QHash>
#include <QString>

#include <functional>

class QVariant;

namespace platform {
struct HttpResponse;
}

namespace kit {

class CalculatorProxy;
class CalculatorVO;

/// Loads a CalculatorProxy's five kinds of data, from files, embedded texts or the web services,
/// and announces when all parts are there. Each step passes through the proxy, which may override
/// it.
class DataLoader {
public:
    enum class Data { App, Content, Cp, Fund, Static };

    explicit DataLoader(CalculatorProxy& proxy);

    void addStep(const QString& name, std::function<void()> step);
    void initialise();
    void report(const QString& part);

    void load(Data data);
    void loadEmbedded(Data data);
    void loadLocal(Data data);

    /// The text of a file, or an embedded one.
    void takeJson(Data data, const QString& text);
    void takeXml(Data data, const QString& text);
    void takeRemoteJson(Data data, const platform::HttpResponse& response);
    void takeFault(Data data, const QString& text);

    /// The remote app data as XML, which initialises the calculator all by itself.
    void takeInitialiseResult(const platform::HttpResponse& response);
    void takeInitialiseResult(const QString& text);
    void takeInitialiseFault(const QString& text);

private:
    struct Source;

    static const Source& sourceOf(Data data);

    std::function<void()> findStep(const QString& name);
    void loadRemote(Data data);
    CalculatorVO* targetOf(Data data);
    bool fillFromJson(Data data, const QString& text, const QString& failure);
    void announce(Data data, const QVariant& filledFrom);

    CalculatorProxy& m_proxy;
    QHash<QString, std::function<void()>> m_addedSteps;
};

} // namespace kit
