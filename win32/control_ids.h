#pragma once

#include <string_view>

// The child-window identifiers of the designed controls, by their design
// names. A name means the same control kind in every window that has it
// ("Command1" is the first button, "Text3" the list of names), so one table
// serves all six windows, and the tests find a control as the program does:
// by GetDlgItem with the identifier of its name. The numbers are kept for good;
// none is IDOK or IDCANCEL, which the dialog manager sends for Enter and Esc.
namespace velmora::win32 {

struct ControlIdEntry {
    std::string_view name;
    int id;
};

inline constexpr ControlIdEntry kControlIds[] = {
    { "Command1", 101 },
    { "Command2", 102 },
    { "Command3", 103 },
    { "Command4", 104 },
    { "Option1", 201 },
    { "Option2", 202 },
    { "Option3", 203 },
    { "Option4", 204 },
    { "Option5", 205 },
    { "Option6", 206 },
    { "Option7", 207 },
    { "Option8", 208 },
    { "Option9", 209 },
    { "Option10", 210 },
    { "Option11", 211 },
    { "Option12", 212 },
    { "Text1", 301 },
    { "Text2", 302 },
    { "Text3", 303 },
    { "Frame1", 401 },
    { "Frame2", 402 },
    { "Frame3", 403 },
    { "Frame4", 404 },
    { "cmdOK", 501 },
    { "cmdSysInfo", 502 },
    { "picIcon", 503 },
    { "lblTitle", 504 },
    { "lblVersion", 505 },
    { "lblDescription", 506 },
    { "lblDisclaimer", 507 },
    { "Label1", 508 },
    { "Label2", 509 },
    { "Label3", 510 },
    // 诗文取名, a window of the program's own laid out as the designed ones.
    { "bookFrame", 701 },
    { "bookAll", 702 },
    { "bookShijing", 703 },
    { "bookChuci", 704 },
    { "bookTangshi", 705 },
    { "bookSongci", 706 },
    { "sexFrame", 707 },
    { "sexMale", 708 },
    { "sexFemale", 709 },
    { "surnameFrame", 710 },
    { "surnameRandom", 711 },
    { "surnameSingle", 712 },
    { "surnameCompound", 713 },
    { "surnameTyped", 714 },
    { "surnameText", 715 },
    { "givenFrame", 716 },
    { "givenRandom", 717 },
    { "givenOne", 718 },
    { "givenTwo", 719 },
    { "tableFrame", 720 },
    { "nameTable", 721 },
    { "generateButton", 722 },
    { "closeButton", 723 },
};

// The identifier of the control of that design name; 0 for a name not in
// the table.
constexpr int ControlId(std::string_view name)
{
    for (const ControlIdEntry &entry : kControlIds) {
        if (entry.name == name)
            return entry.id;
    }
    return 0;
}

// The design name of an identifier; empty for one not in the table.
constexpr std::string_view ControlName(int id)
{
    for (const ControlIdEntry &entry : kControlIds) {
        if (entry.id == id)
            return entry.name;
    }
    return {};
}

} // namespace velmora::win32
