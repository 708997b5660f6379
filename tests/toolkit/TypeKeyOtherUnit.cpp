#include "toolkit/TypeKey.hpp"

namespace outer {
class OnlyDeclared;
}

// The key of the same type taken in another translation unit.
toolkit::TypeKey OnlyDeclaredKeyFromAnotherUnit() {
    return toolkit::TypeKey::Of<outer::OnlyDeclared>();
}
