/*
 * Defines the smallest calculator that still exercises the kit: a record with one input and one
 * result, and a proxy that owns it. The proxy hands that record to its base class through
 * voObject, and tests reach the same object through vo. Its hooks only send notifications, whose
 * names CalculatorApp passes to its log.
 */
#pragma once

#include "kit/framework/CalculatorProxy.h"
#include "kit/vo/CalculatorVO.h"

/// A small savings calculator on the kit.
namespace support {

class SamplePartVO final : public kit::CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(double rate MEMBER rate)

public:
    QStringList userProperties() const override { return {"rate"}; }

    double rate = 0;
};

class SampleVO final : public kit::CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(int age MEMBER age)
    Q_PROPERTY(double balance MEMBER balance)
    Q_PROPERTY(support::SamplePartVO* cp READ cp CONSTANT)
    Q_PROPERTY(support::SamplePartVO* fundCategory READ fundCategory CONSTANT)
    Q_PROPERTY(support::SamplePartVO* data READ data CONSTANT)

public:
    // Only the age is the user's input, while the balance is listed apart as a result.
    QStringList userProperties() const override { return {"age"}; }
    QStringList resultProperties() const override { return {"balance"}; }

    SamplePartVO* cp() { return &m_cp; }
    SamplePartVO* fundCategory() { return &m_fundCategory; }
    SamplePartVO* data() { return &m_data; }

    int age = 0;
    double balance = 0;

private:
    SamplePartVO m_cp;
    SamplePartVO m_fundCategory;
    SamplePartVO m_data;
};

/// Sends each hook's name as a notification, so that a log shows when it ran.
class SampleProxy final : public kit::CalculatorProxy {
public:
    static constexpr auto SET_UP = "setupDataOnInitialised";
    static constexpr auto RULES = "applyBusinessRules";
    static constexpr auto NAVIGATION = "handleNavigation";

    using CalculatorProxy::addLoadingStep;
    using CalculatorProxy::dispatchInitialiseNotification;

    SampleProxy()
        : CalculatorProxy(NAME)
    {
    }

    // The whole record goes out as JSON, and calculateResultHandler takes an answer as text.
    void recalculate() override { calculate(vo.toJSON()); }
    void setupDataOnInitialised() override { sendNotification(SET_UP); }

    SampleVO vo;

protected:
    kit::CalculatorVO* voObject() override { return &vo; }
    void applyBusinessRules() override { sendNotification(RULES); }
    void handleNavigation() override { sendNotification(NAVIGATION); }

    void calculateResultHandler(const QString& answer) override
    {
        // The balance is set before the base class handles the answer, so whatever that sets off
        // sees the new value. "1250.5" gives 1250.5, and text that is no number gives 0.
        vo.balance = answer.toDouble();
        CalculatorProxy::calculateResultHandler(answer);
    }
};

} // namespace support
