#pragma once

#include "core/name_kind.h"

#include <QString>

#include <functional>

namespace velmora {

// How a kind of name is shown: 男, 女, 地名.
QString KindLabel(NameKind kind);

// The reading of a name (its pinyin), given by whoever knows it.
using ReadingFunction = std::function<QString(const QString &name, NameKind kind)>;

}  // namespace velmora
