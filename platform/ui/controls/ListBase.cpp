#include "platform/ui/controls/ListBase.h"

namespace platform {

void ListBase::setDataProvider(const QVariant& dataProvider)
{
    m_dataProvider = dataProvider;
    emit dataProviderChanged();
}

} // namespace platform
