/*
 * Builds the text piece by piece: values, keys and opening brackets pass through `Literal`, which
 * adds a comma when `afterValue_` is set.
 */
#include "engine/json/JsonWriter.h"

#include <nlohmann/json.hpp>

namespace quillon {

void JsonWriter::Literal(std::string_view literal) {
    if (afterValue_) text_ += ',';
    text_ += literal;
    afterValue_ = true;
}

void JsonWriter::String(std::string_view text) {
    // Without the `replace` handler, `dump` would throw on invalid UTF-8.
    Literal(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void JsonWriter::Key(std::string_view key) {
    String(key);
    text_ += ':';
    afterValue_ = false;
}

void JsonWriter::Open(char bracket) {
    Literal({&bracket, 1});
    afterValue_ = false;
}

void JsonWriter::Close(char bracket) {
    text_ += bracket;
    afterValue_ = true;
}

}  // namespace quillon
