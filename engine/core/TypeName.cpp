/*
 * Demangles a type's name and copies it piece by piece, dropping the scope just written whenever
 * "::" follows. In "a::Handle<a::Image>" each "a" goes, and the "<" stops the second removal.
 */
#include "engine/core/TypeName.h"

#include <cctype>
#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace quillon {
namespace {

void DropLastScope(std::string& name) {
    constexpr std::string_view Anonymous = "(anonymous namespace)";
    if (name.ends_with(Anonymous)) name.resize(name.size() - Anonymous.size());
    while (!name.empty() && (std::isalnum(static_cast<unsigned char>(name.back())) || name.back() == '_')) {
        name.pop_back();
    }
}

}  // namespace

std::string TypeName(std::type_index type) {
    // The demangler allocates with malloc, hence free. On failure it gives null, and the mangled
    // name is used instead.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);

    std::string name;
    for (std::string_view rest = demangled ? demangled.get() : type.name(); !rest.empty();) {
        if (rest.starts_with("::")) {
            DropLastScope(name);
            rest.remove_prefix(2);
        } else {
            name += rest.front();
            rest.remove_prefix(1);
        }
    }
    return name;
}

}  // namespace quillon
