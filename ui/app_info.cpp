#include "ui/app_info.h"

namespace velmora {

QString AppTitle()
{
    return QStringLiteral("Velmora");
}

QString AppVersion()
{
    return QStringLiteral("%1.%2.%3").arg(VELMORA_VERSION_MAJOR).arg(VELMORA_VERSION_MINOR).arg(VELMORA_VERSION_PATCH);
}

}  // namespace velmora
