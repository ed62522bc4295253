#include "kit/service/CalculatorDataServiceMobile.h"

#include "kit/service/KitSettings.h"

namespace kit {

void CalculatorDataServiceMobile::getAppData(int appId, const CallbackNames& callbacks, int version)
{
    const QString address = base() + "/AppInput/" + QString::number(appId);
    send(ServiceRequest::get(ServiceRequest::withVersion(address, version)), callbacks);
}

QString CalculatorDataServiceMobile::userInputBody(const UserInput& input) const
{
    const auto sample = KitSettings::sampleUserDataToSave();
    return sample ? *sample : CalculatorClient::userInputBody(input);
}

void CalculatorDataServiceMobile::transmit(const ServiceRequest& request,
                                           const CallbackNames& callbacks)
{
    request.sendOverBridge("calculatorService", callbacks);
}

} // namespace kit
