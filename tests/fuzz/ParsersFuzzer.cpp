// An input's first byte chooses the parser, and the rest is its text. A parser may refuse the text with the error
// that it promises; any other exception, a broken promise or a sanitizer's report is a fault.

#include <cstdint>
#include <cstdlib>

#include "engine/net/Gzip.h"
#include "game/Configurations/src/Feature/AllConsumers.h"
#include "game/Configurations/src/Feature/Segments/SegmentSelector.h"
#include "game/Configurations/src/Infrastructure/BatchedConfig.h"
#include "game/GameCommon/src/Infrastructure/Shapes/PatternConfig.h"
#include "game/UserProfile/src/Infrastructure/Profile/InsertedHeaderShape.h"

namespace quillon {
namespace {

constexpr std::size_t MostUnpacked = 1U << 16U;

void Require(bool promise) {
    if (!promise) std::abort();
}

/// False when `parse` refused with an `Error`.
template <class Error, class Parse>
bool Accepts(Parse parse) {
    try {
        parse();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void FuzzShapeId(std::string_view text) {
    Accepts<std::invalid_argument>([&] {
        const auto cells = PatternConfig::CellsOf(text);
        Require(!cells.empty() && cells.front() == Vec2Int(0));
        for (const Vec2Int& cell : cells) Require(cell.y < 0 || (cell.y == 0 && cell.x >= 0));
    });
}

void FuzzSavedPiece(std::string_view text) {
    const auto piece = InsertedHeaderShape::ParseString(text);
    Require(InsertedHeaderShape::ParseString(piece.ToOptimizedString()) == piece);
    FuzzShapeId(piece.shapeId);
}

void FuzzSegments(std::string_view text) {
    Accepts<JsonError>([&] {
        const auto segments = ParseSegments(text);
        Random random(text.size());
        const SegmentSelector selector(segments, "1.2.0", random);
        for (const bool isNew : {false, true}) {
            const std::string id = selector.CheckUserSegment("a", isNew ? "" : "x", isNew);
            Require(id == DefaultSegmentName || std::ranges::any_of(segments, [&](const auto& each) {
                        return each.segmentPropertiesObject.id == id;
                    }));
        }
    });
}

/// The configuration's name, a line break and a variant's JSON.
void FuzzVariant(std::string_view text) {
    const auto name = text.substr(0, text.find('\n'));
    const ConfigJsonData variant{"fuzzed", std::string(text.substr(name.size()))};
    boost::mp11::mp_for_each<AllConsumers>([&](auto&& consumer) {
        if (consumer.ConfigName() != name) return;
        if (!Accepts<JsonError>([&] { consumer.AddConfigurationJson({variant}); })) return;
        Accepts<std::invalid_argument>([&] { consumer.ConsumeConfigurationJson(variant); });
    });
}

/// What is read must come back from the cache's form unchanged.
void FuzzBatch(std::string_view text) {
    std::vector<BatchedConfig> batch;
    Accepts<JsonError>([&] { batch = FromJson<std::vector<BatchedConfig>>(text); });
    for (const auto& entry : batch) {
        const auto cached = FromJson<BatchedConfig>(ToJson(entry));
        Require(cached.config == entry.config && cached.v == entry.v && cached.variantName == entry.variantName &&
                cached.variantContent == entry.variantContent);
    }
}

void FuzzGzip(std::string_view bytes) {
    Accepts<std::runtime_error>([&] { Require(GzipUnpack(bytes, MostUnpacked).size() <= MostUnpacked); });
}

}  // namespace
}  // namespace quillon

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0]) {
        case 'b': quillon::FuzzBatch(text); break;
        case 'i': quillon::FuzzShapeId(text); break;
        case 'p': quillon::FuzzSavedPiece(text); break;
        case 's': quillon::FuzzSegments(text); break;
        case 'v': quillon::FuzzVariant(text); break;
        case 'z': quillon::FuzzGzip(text); break;
        default: break;
    }
    return 0;
}
