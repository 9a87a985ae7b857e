#pragma once

#include <string>
#include <typeindex>

namespace quillon {

/// A type's name as it stands in the source, without namespaces: "Handle<Image>".
std::string TypeName(std::type_index type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

}  // namespace quillon
