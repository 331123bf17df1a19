#pragma once

namespace velmora {

// The three kinds of name Velmora makes: one for each generator, and the
// kind a kept name is filed under.
enum class NameKind { Male, Female, Place };

}  // namespace velmora
