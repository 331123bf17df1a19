#pragma once

namespace velmora::win32 {

// The identifiers of the list's context-menu commands, kept for good: a
// WM_COMMAND of one to the list does what choosing it does.
enum ListCommand : int {
    kCopyCommandId = 651,
    kCopyReadingsCommandId = 652,
    kKeepCommandId = 653,
    kOpenFavouritesCommandId = 654,
    kSelectAllCommandId = 655,
    // The script submenu's entries, in the order of kScriptEntries.
    kScriptSimplifiedCommandId = 656,
    kScriptTraditionalCommandId = 657,
    kScriptTaiwanCommandId = 658,
    kScriptHongKongCommandId = 659,
    kOpenClassicsCommandId = 660,
    // The table of names from the classics: names with their lines.
    kCopyWithSourceCommandId = 661,
};

} // namespace velmora::win32
