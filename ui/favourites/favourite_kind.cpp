#include "ui/favourites/favourite_kind.h"

namespace velmora {

QString KindLabel(NameKind kind)
{
    switch (kind) {
    case NameKind::Male: return QStringLiteral("男");
    case NameKind::Female: return QStringLiteral("女");
    case NameKind::Place: return QStringLiteral("地名");
    }
    return {};
}

}  // namespace velmora
