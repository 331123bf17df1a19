#include "ui/names/show_name_list.h"

#include "ui/kit/message_box.h"
#include "ui/kit/text.h"
#include "ui/names/output_box.h"

#include <new>

namespace velmora {

bool ShowNameList(OutputBox *box, std::optional<NameList> list)
{
    if (list) {
        try {
            const QString text = ToQString(list->text);
            // Freed before the box lays out its own copy.
            list->text = Text();
            box->setPlainText(text);
            box->setPartLengths(std::move(list->partLengths));
            return true;
        } catch (const std::bad_alloc &) {
            // Told outside the handler, once the memory of the list is free again.
        }
    }
    list.reset();
    ShowMessage(box->window(), ToQString(kListTooLong));
    return false;
}

}  // namespace velmora
