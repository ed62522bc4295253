#pragma once

class QJsonObject;

namespace platform {
class Notifier;
}

namespace app {

/// Passes on the employee's benefit selections, if the reply of either web service carries them.
void announceUserBenefits(const platform::Notifier& sender, const QJsonObject& reply);

} // namespace app
