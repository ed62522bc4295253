#pragma once

#include <QString>

#include <functional>

namespace platform {
struct HttpResponse;
}

namespace kit {

class CalculatorProxy;
class CalculatorVO;

/// Keeps the user's input and action list of a CalculatorProxy on the kit's web services. Each
/// answer passes through the proxy, which may override its handling.
class UserDataExchange {
public:
    enum class Request { Retrieve, Save, Delete, SaveList };

    explicit UserDataExchange(CalculatorProxy& proxy);

    void retrieve(const QString& profile);
    void save(const QString& profile);
    void remove(const QString& profile);
    /// Takes the place of a list save that is still under way.
    void saveList();

    void takeXml(const platform::HttpResponse& response);
    void takeXml(const QString& text);
    void takeJson(const platform::HttpResponse& response);
    void takeStatus(Request request, int status);
    void takeListResult(const platform::HttpResponse& response);
    void takeFault(Request request, const QString& text);

private:
    struct Answers;

    template <typename Send>
    void request(const Answers& answers, Send send);
    void takeInput(const std::function<void(CalculatorVO&)>& fill);
    void saveListItem();

    CalculatorProxy& m_proxy;
    qsizetype m_listIndex = 0;
    int m_listSave = 0; ///< Counts the list saves, so that an earlier one's answer can be told.
};

} // namespace kit
