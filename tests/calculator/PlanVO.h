/*
 * Offers a record whose properties cover plain values, lists, a nested record and list models, for
 * code that reads and writes records by property name. The constructor's names decide which
 * properties count as the user's, and changeEverything gives the default ones new values. The
 * nested record and the list models are pointers to members of the same object.
 */
#pragma once

#include "tests/calculator/SampleCalculator.h"

#include <QDateTime>

namespace support {

/// A record with a field of each kind.
class PlanVO : public kit::CalculatorVO {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(bool active MEMBER active)
    Q_PROPERTY(int years MEMBER years)
    Q_PROPERTY(uint colour MEMBER colour)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QDateTime start MEMBER start)
    Q_PROPERTY(QList<double> steps MEMBER steps)
    Q_PROPERTY(QVariantMap extras MEMBER extras)
    Q_PROPERTY(support::SamplePartVO* main MEMBER main)
    Q_PROPERTY(platform::ListModelBase* tags MEMBER tags)
    Q_PROPERTY(platform::ListModelBase* funds MEMBER funds)

public:
    // The default names leave out extras, so a test has to ask for that map.
    explicit PlanVO(QStringList names = {"title", "active", "years", "colour", "amount", "start",
                                         "steps", "main", "tags", "funds"})
        : names(std::move(names))
    {
    }

    QStringList userProperties() const override { return names; }
    QStringList resultProperties() const override { return {"amount", "main"}; }

    void changeEverything()
    {
        title = "A <b> & ü";
        active = true;
        years = -7;
        // As an unsigned number this is 4293844428, too large for a signed 32-bit int.
        colour = 0xFFEEDDCC;
        // This lies beyond the 64-bit integers, so a detour through one would lose it.
        amount = 1e21;
        start = QDateTime({2012, 7, 25}, {11, 23, 48, 7});
        steps = {0.1, 2};
        // The first part is main and the other two are the funds, so the nested values change
        // while the pointers stay.
        parts[0].rate = 0.5;
        parts[1].rate = 1.5;
        parts[2].rate = 2.5;
        tagList.setItems({"x", "y"});
    }

    QStringList names;
    SamplePartVO parts[3];
    platform::ListModel<QString> tagList{{"a", "b"}};
    platform::ListModel<SamplePartVO*> fundList{{&parts[1], &parts[2]}};

    QString title;
    bool active = false;
    int years = 1;
    uint colour = 1;
    double amount = 1;
    QDateTime start{{2000, 1, 1}, {0, 0}};
    // readValueTree requires exactly two steps after reading any input.
    QList<double> steps{0, 0};
    QVariantMap extras{{"depth", 1}};
    SamplePartVO* main = &parts[0];
    platform::ListModelBase* tags = &tagList;
    platform::ListModelBase* funds = &fundList;
};

} // namespace support
