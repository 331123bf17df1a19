#pragma once

#include "classics/classic_lines.h"
#include "traditional/name_converter.h"
#include "traditional/script.h"

namespace velmora {

// A line's source written in script: the book, title and line as words, the
// author as a person's name (范成大 keeps his 范).
SourceText WrittenSource(NameConverter &converter, const ClassicLine &line, Script script);

}  // namespace velmora
