/*
 * Draws the options console with ImGui and hands the result to the engine as plain triangles. Each
 * running `Update` reloads the font if the scale has changed, runs one ImGui frame from the
 * engine's input, copies its triangles, and only then runs the button that was pressed. `Draw`
 * merely repeats the stored triangles, so a closed console needs no ImGui frames once its tab has
 * settled. The view has an ImGui context of its own, which `ContextScope` makes current for the
 * work and then puts back.
 */
#include "engine/console/OptionsConsoleView.h"

#include <algorithm>
#include <cfloat>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include <imgui.h>

#include "engine/console/ConsoleStyle.h"
#include "engine/console/OptionsConsole.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/storage/UserFolders.h"

namespace quillon {
namespace {

using console::Card;
using console::FromImGui;
using console::Ink;
using console::Margin;
using console::RowHeight;
using console::TextSize;
using console::ToImGui;

std::string ReadFontFile() {
    // A file that can't be opened gives an empty string, on which `LoadFont` falls back to the
    // plain font.
    std::ifstream file(ShareFolder() / "resources" / "fonts" / "Manrope-Bold.ttf", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// Categories in the order of their first entry, and each one's entries by priority, in order of adding.
std::vector<std::pair<std::string, std::vector<const OptionEntry*>>> ByCategory(std::span<const OptionEntry> entries) {
    // A vector, not a map, keeps the categories in order of appearance.
    std::vector<std::pair<std::string, std::vector<const OptionEntry*>>> categories;
    for (const OptionEntry& entry : entries) {
        auto found = std::ranges::find(categories, entry.category, &decltype(categories)::value_type::first);
        // The iterator is taken anew, since inserting may move the vector's contents.
        if (found == categories.end()) found = categories.insert(found, {entry.category, {}});
        found->second.push_back(&entry);
    }
    // The entries lie in one array, in the order of adding, so their addresses break ties.
    const auto before = [](const OptionEntry* a, const OptionEntry* b) {
        return std::pair(a->sortPriority, a) < std::pair(b->sortPriority, b);
    };
    for (auto& [name, list] : categories) std::ranges::sort(list, before);
    return categories;
}

/// Hold it while its context is current.
class ContextScope {
public:
    explicit ContextScope(ImGuiContext* context) : previous_(ImGui::GetCurrentContext()) {
        ImGui::SetCurrentContext(context);
    }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;
    ~ContextScope() { ImGui::SetCurrentContext(previous_); }

private:
    ImGuiContext* previous_;
};

}  // namespace

OptionsConsoleView::OptionsConsoleView(OptionsConsole& console)
    : Graphic(Color::White, true), console_(console), context_(ImGui::CreateContext()) {
    const ContextScope scope(context_);
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from saving its window layout to disk.
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    io.ConfigWindowsMoveFromTitleBarOnly = true;
}

OptionsConsoleView::~OptionsConsoleView() {
    ImGui::DestroyContext(context_);
}

void OptionsConsoleView::Start() {
    ShowOpen(console_.IsOpen());
}

// The node's rectangle is what takes clicks: the small tab while closed, everything while open.
// Assigning an empty hold gives up the one on the input.
void OptionsConsoleView::ShowOpen(bool open) {
    Node& node = GetNode();
    if (open) {
        node.Place(Placement::Fill());
        hold_ = GetScene().GetInput().Hold(Handle(node));
    } else {
        node.Place({TabSize, Anchor::At({0, TabHeight})});
        hold_ = {};
    }
    // ImGui lays a window out in the frame after it first appears.
    framesToSettle_ = 2;
    node.MarkChanged();
}

void OptionsConsoleView::OnPointerClick(const PointerEvent&) {
    // Only the tab needs this; the open panel gets its clicks through ImGui.
    if (!console_.IsOpen()) console_.Open();
}

void OptionsConsoleView::Update() {
    if (console_.IsOpen() && GetScene().GetInput().RawKey(Key::Back).down) return console_.Close();
    const float pixelsPerUnit = GetScene().GetViewport().PixelsPerUnit();
    // Exact comparison works because `LoadFont` stores the same product. The font must be loaded
    // before `RunFrame`, as ImGui needs a font atlas to begin a frame.
    if (pixelsPerUnit * TextSize != fontPixels_) {
        LoadFont();
        framesToSettle_ = 2;
    }
    // A closed, settled tab stays as it is, so its stored triangles go on serving.
    if (!console_.IsOpen() && framesToSettle_ == 0) return;
    RunFrame();
    if (framesToSettle_ > 0) --framesToSettle_;
    GetNode().MarkChanged();
    // The action waits until the frame is over, because it may add entries, and `BuildEntries`
    // holds pointers to them while it runs. It is cleared first, so one press runs it once.
    if (auto chosen = std::exchange(chosen_, nullptr)) log::Guard(chosen);
}

void OptionsConsoleView::LoadFont() {
    const ContextScope scope(context_);
    const float pixelsPerUnit = GetScene().GetViewport().PixelsPerUnit();
    fontPixels_ = pixelsPerUnit * TextSize;
    console::ApplyStyle(pixelsPerUnit);

    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Drops the font of the former scale, which would otherwise stay in the atlas beside the new
    // one.
    atlas.Clear();
    const std::string file = ReadFontFile();
    if (file.empty()) {
        log::Warning("The options console found no font of its own, and uses the plain one");
        ImFontConfig config;
        config.SizePixels = fontPixels_;
        atlas.AddFontDefault(&config);
    } else {
        // The atlas frees the copy with ImGui's own allocator.
        void* data = ImGui::MemAlloc(file.size());
        std::ranges::copy(file, static_cast<char*>(data));
        atlas.AddFontFromMemoryTTF(data, static_cast<int>(file.size()), fontPixels_);
    }
    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    Bitmap bitmap({width, height});
    for (int y = 0; y < height; ++y) {
        // Rows are flipped: in an atlas 64 high, row 0 of the bitmap comes from row 63.
        // `TakeTriangles` flips the texture coordinates to match.
        const unsigned char* row = pixels + static_cast<std::ptrdiff_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x)
            bitmap.At({x, y}) = {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
    }
    font_ = std::make_shared<Texture>(std::move(bitmap), Texture::Options{.mipLevels = 0});
}

void OptionsConsoleView::RunFrame() {
    const ContextScope scope(context_);
    const Viewport& viewport = GetScene().GetViewport();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(viewport.WindowPixels().x), static_cast<float>(viewport.WindowPixels().y)};
    // A fixed step, whatever time has really passed; ImGui requires one above zero.
    io.DeltaTime = 1.0F / 60;
    const Input& input = GetScene().GetInput();
    if (console_.IsOpen()) {
        const Vec2 pixel = viewport.ToWindow(input.PointerPosition());
        io.MousePos = {pixel.x, pixel.y};
        io.MouseDown[0] = input.RawPointer().held;
        io.MouseWheel = input.RawWheel();
    } else {
        // ImGui's own sign for no pointer, so nothing is hovered while closed.
        io.MousePos = {-FLT_MAX, -FLT_MAX};
        io.MouseDown[0] = false;
        io.MouseWheel = 0;
    }

    ImGui::NewFrame();
    if (console_.IsOpen()) {
        BuildPanel();
    } else {
        BuildTab();
    }
    ImGui::Render();
    // ImGui's draw data lasts only until its next frame, so it is copied now.
    TakeTriangles();
}

void OptionsConsoleView::BuildTab() {
    const Viewport& viewport = GetScene().GetViewport();
    const Rect rect = GetNode().WorldRect();
    const Vec2 corner = viewport.ToWindow({rect.min.x, rect.max.y});
    const Vec2 size = rect.Size() * viewport.PixelsPerUnit();
    // The window starts half a width further left and is 1.5 widths wide, which puts its left
    // rounded corners outside the tab. For a tab 100 pixels wide at 0 it reaches from -50 to 100.
    ImGui::SetNextWindowPos({corner.x - size.x / 2, corner.y});
    ImGui::SetNextWindowSize({size.x * 1.5F, size.y});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ToImGui(Ink));
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(Card));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {size.x / 2, 0});
    constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
    if (ImGui::Begin("##tab", nullptr, Flags)) {
        const ImVec2 text = ImGui::CalcTextSize("Dev");
        // Centres the text in the tab, not in the window: 40 pixels of text in a tab of 100 start
        // at 50 + 30, which is 30 pixels into the tab.
        ImGui::SetCursorPos({size.x / 2 + (size.x - text.x) / 2, (size.y - text.y) / 2});
        ImGui::TextUnformatted("Dev");
    }
    ImGui::End();
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
}

void OptionsConsoleView::BuildPanel() {
    const Viewport& viewport = GetScene().GetViewport();
    const float scale = viewport.PixelsPerUnit();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::GetBackgroundDrawList()->AddRectFilled({0, 0}, display, ImGui::GetColorU32(ImGuiCol_ModalWindowDimBg));

    // Canvas y grows upward and window y downward, so the canvas's top left gives the smallest
    // pixel.
    const Rect canvas = {viewport.ToWindow({0, viewport.CanvasSize().y}),
                         viewport.ToWindow({viewport.CanvasSize().x, 0})};
    const float margin = Margin * scale;
    ImGui::SetNextWindowPos({canvas.min.x + margin, canvas.min.y + 3 * margin});
    // With a margin of 40 units, 120 stay free above and below and 40 at each side.
    ImGui::SetNextWindowSize({canvas.Width() - 2 * margin, canvas.Height() - 6 * margin});
    bool open = true;
    constexpr ImGuiWindowFlags Flags = ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize |
                                       ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;
    if (ImGui::Begin("Options", &open, Flags)) BuildEntries();
    ImGui::End();
    // Put off like a button's action, and takes the place of one chosen in the same frame.
    if (!open) chosen_ = [this] { console_.Close(); };
}

void OptionsConsoleView::BuildEntries() {
    int id = 0;
    for (const auto& [category, entries] : ByCategory(console_.Entries())) {
        // The getters of a folded category are not called.
        if (!ImGui::CollapsingHeader(category.c_str())) continue;
        for (const OptionEntry* entry : entries) {
            // The number tells apart controls that share a label, such as the `##value` of the
            // sliders.
            ImGui::PushID(id++);
            std::visit(
                [&]<class Kind>(const Kind& value) {
                    if constexpr (std::is_same_v<Kind, OptionEntry::Action>) {
                        ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(Card));
                        if (ImGui::Button(entry->label.c_str(), {-FLT_MIN, 0})) chosen_ = value.run;
                        ImGui::PopStyleColor();
                    } else if constexpr (std::is_same_v<Kind, OptionEntry::Number>) {
                        ImGui::TextUnformatted(entry->label.c_str());
                        // Asked afresh in each frame, so changes made elsewhere show too.
                        float number = value.get();
                        ImGui::SetNextItemWidth(-FLT_MIN);
                        // The format also rounds: where the slider stands at 2.6, ImGui gives 3.
                        // The setter runs in mid-frame, so it must not add entries to the console.
                        if (ImGui::SliderFloat("##value", &number, value.min, value.max, "%.0f")) value.set(number);
                    } else {
                        ImGui::TextUnformatted(entry->label.c_str());
                        // A copy; the choice reaches its owner only through `set`.
                        OptionSelector selector = value.get();
                        ImGui::SetNextItemWidth(-FLT_MIN);
                        if (ImGui::BeginCombo("##value", selector.SelectedText().c_str())) {
                            for (int index = 0; index < static_cast<int>(selector.Options().size()); ++index) {
                                const bool selected = index == selector.SelectedIndex();
                                const float height = RowHeight * GetScene().GetViewport().PixelsPerUnit();
                                if (ImGui::Selectable(selector.Options()[index].c_str(), selected, 0, {0, height})) {
                                    selector.Select(index);
                                    value.set(selector);
                                }
                            }
                            ImGui::EndCombo();
                        }
                    }
                },
                entry->value);
            ImGui::PopID();
        }
    }
}

void OptionsConsoleView::TakeTriangles() {
    triangles_.clear();
    const ImDrawData& data = *ImGui::GetDrawData();
    const float height = data.DisplaySize.y;
    const auto pixel = [&](ImVec2 point) { return Vec2(point.x, height - point.y); };
    const auto texel = [](ImVec2 uv) { return Vec2(uv.x, 1 - uv.y); };
    for (int list = 0; list < data.CmdListsCount; ++list) {
        const ImDrawList& commands = *data.CmdLists[list];
        for (const ImDrawCmd& command : commands.CmdBuffer) {
            // A callback command has no triangles to take.
            if (command.UserCallback) continue;
            // ImGui gives left, top, right, bottom. With a height of 1000, top 100 and bottom 300
            // become 900 and 700, so the bottom makes the minimum.
            const Rect clip = {pixel({command.ClipRect.x, command.ClipRect.w}),
                               pixel({command.ClipRect.z, command.ClipRect.y})};
            for (unsigned int index = 0; index + 2 < command.ElemCount; index += 3) {
                Triangle triangle{.clip = clip};
                for (int corner = 0; corner < 3; ++corner) {
                    // Commands in one list share its buffers, so each adds its own offset for
                    // indices and for vertices.
                    const ImDrawVert& vertex =
                        commands.VtxBuffer[commands.IdxBuffer[command.IdxOffset + index + corner] + command.VtxOffset];
                    triangle.pixels[corner] = pixel(vertex.pos);
                    triangle.uv[corner] = texel(vertex.uv);
                    if (corner == 0) triangle.color = FromImGui(vertex.col);
                }
                triangles_.push_back(triangle);
            }
        }
    }
}

void OptionsConsoleView::Draw(DrawList& list, Color color) {
    for (const Triangle& triangle : triangles_) {
        // Tinted by the graphic's colour, so white leaves ImGui's colours as they are.
        list.AddTriangle(triangle.pixels, triangle.uv, font_, triangle.color * color, triangle.clip);
    }
}

}  // namespace quillon
