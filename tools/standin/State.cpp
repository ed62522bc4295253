#include "tools/standin/State.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSaveFile>

#include <stdexcept>

namespace tools {

namespace {

constexpr auto STATE_FILE = "/state.json";

QString randomKey()
{
    constexpr int LENGTH = 32;
    QString key;
    while (key.size() < LENGTH)
        key += QString::number(QRandomGenerator::system()->bounded(16), 16);
    return key;
}

Device deviceFrom(const QJsonValue& record)
{
    Device device{record["employeeId"].toString(), {}};
    for (const QJsonValue message : record["messages"].toArray()) {
        device.messages.append({message["id"].toString(), message["title"].toString(),
                                message["content"].toString(), message["date"].toString(),
                                message["eventId"].toInt()});
    }
    return device;
}

QJsonObject recordOf(const Device& device)
{
    QJsonArray messages;
    for (const Message& message : device.messages) {
        messages.append(QJsonObject{{"id", message.id},
                                    {"title", message.title},
                                    {"content", message.content},
                                    {"date", message.date},
                                    {"eventId", message.eventId}});
    }
    return {{"employeeId", device.employeeId}, {"messages", messages}};
}

} // namespace

State State::load(const QString& directory)
{
    QFile file(directory + STATE_FILE);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("No stand-in has kept its state in " + directory.toStdString()
                                 + ". Start one there first.");
    }

    const auto record = QJsonDocument::fromJson(file.readAll());
    State state{record["sharedKey"].toString(),
                quint16(record["port"].toInt()),
                record["lastSerial"].toInt(),
                {}};
    if (state.sharedKey.isEmpty()) {
        throw std::runtime_error(file.fileName().toStdString()
                                 + " is damaged. Remove it to start afresh.");
    }
    const QJsonObject devices = record["devices"].toObject();
    for (const QString& id : devices.keys())
        state.devices.insert(id, deviceFrom(devices[id]));
    return state;
}

State State::loadOrCreate(const QString& directory)
{
    if (!QFile::exists(directory + STATE_FILE)) {
        QDir().mkpath(directory);
        State{.sharedKey = randomKey(), .devices = {}}.save(directory);
    }
    return load(directory);
}

void State::save(const QString& directory) const
{
    QJsonObject deviceRecords;
    for (const auto& [id, device] : devices.asKeyValueRange())
        deviceRecords.insert(id, recordOf(device));
    const QJsonObject record{{"sharedKey", sharedKey},
                             {"port", port},
                             {"lastSerial", lastSerial},
                             {"devices", deviceRecords}};
    writePrivateFile(directory + STATE_FILE, QJsonDocument(record).toJson());
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)
        || file.write(content) != content.size() || !file.flush() || !file.commit()) {
        throw std::runtime_error(
            QString("%1 cannot be written: %2").arg(path, file.errorString()).toStdString());
    }
}

} // namespace tools
