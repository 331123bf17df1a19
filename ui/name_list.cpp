#include "ui/name_list.h"

#include "ui/message_box.h"

namespace velmora {

namespace {

// A compound surname and a two-character given name, or a drawn stem and
// level, and the line break.
constexpr qsizetype kDrawnAndBreak = 5;

}  // namespace

bool ListFits(int passes, qsizetype typedLength)
{
    return typedLength <= kMaxListLength / passes - kDrawnAndBreak;
}

void ShowListTooLong(QWidget *window)
{
    ShowMessage(window, QStringLiteral("指定的文字太长，无法生成名字列表。请缩短指定的文字后再试。"));
}

}  // namespace velmora
