#pragma once

#include <QStringList>

class QObject;

namespace kit {

class ControlVOBase;

/// The one-way bindings that tie a value control to its record and to the model. Each lasts as long
/// as the control and its source both do.
namespace ControlBindings {

/// The property of `records` that has the part's name without its person. Where that is a list,
/// the user's part takes the first record and the partner's the second. Null if there is none.
ControlVOBase* recordFor(const QObject& records, const QString& partName);

/// Passes over the fields for which the control has no property.
void bindProperties(QObject& control, ControlVOBase& record);
void bindValue(QObject& control, QObject* model, const QStringList& chain);

} // namespace ControlBindings

} // namespace kit
