#pragma once

#include <string>
#include <string_view>

namespace quillon {

/// Puts a JSON text together, with no white space. It supplies the commas.
class JsonWriter {
public:
    /// A number, `true`, `false` or `null`.
    void Literal(std::string_view literal);
    /// Bytes that are not UTF-8 become the replacement character.
    void String(std::string_view text);
    void Key(std::string_view key);
    void Open(char bracket);
    void Close(char bracket);

    std::string Take() { return std::move(text_); }

private:
    std::string text_;
    bool afterValue_ = false;
};

}  // namespace quillon
