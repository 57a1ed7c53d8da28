/*
 * Turns an SVG file into stand-alone documents, one for each top-level symbol and palette variant,
 * or treats the whole file as one sprite if it has no symbols. DrawingReader first loads the file
 * and its includes and indexes their elements by id. For each sprite it then measures, picks the
 * palette, and composes the markup once per variant. Composing swaps `var(--slot)` for colours and
 * pulls in the definitions referred to, directly or through others. The palette and variant in use
 * are members that ReadSprite must set before Compose runs.
 */
#include "content_build/art/Drawing.h"

#include "content_build/art/Palette.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr double DefaultScale = 1.6;
constexpr std::string_view SlotOpening = "var(--";

// Commas count as spaces. Reading stops at the first word that is not a T, so "4, x, 5" gives just
// the 4 when split into numbers; Numbers notices this by the count.
template <class T>
std::vector<T> Split(std::string text) {
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    return {std::istream_iterator<T>(stream), {}};
}

/// What stands between each `opening` and the next of the `closing` characters.
std::vector<std::string> Between(std::string_view text, std::string_view opening, std::string_view closing) {
    std::vector<std::string> found;
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        at += opening.size();
        // If no closing character follows, the length runs past the end and substr cuts it to what
        // is left.
        found.emplace_back(text.substr(at, text.find_first_of(closing, at) - at));
    }
    return found;
}

// Works on the raw text, so that SourcesOfDrawings can use it without parsing. Names are relative
// to the folder of the file that holds them.
std::vector<fs::path> IncludesOf(const fs::path& file, std::string_view text) {
    std::vector<fs::path> files;
    for (const auto& list : Between(text, "data-include=\"", "\""))
        for (const auto& name : Split<std::string>(list))
            files.push_back((file.parent_path() / name).lexically_normal());
    return files;
}

// libxml2 gives null for missing text; as an empty view it can be compared and copied like any
// other.
std::string_view Text(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// An absent attribute and an empty one both give an empty string. Setting asks xmlHasProp where
// the difference matters.
std::string Attribute(const xmlNode* node, std::string_view name) {
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next)
        if (Text(attribute->name) == name && attribute->children)
            return std::string(Text(attribute->children->content));
    return {};
}

std::vector<xmlNode*> Children(xmlNode* node) {
    std::vector<xmlNode*> children;
    for (xmlNode* child = xmlFirstElementChild(node); child; child = xmlNextElementSibling(child))
        children.push_back(child);
    return children;
}

std::string Markup(xmlNode* node) {
    const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlNodeDump(buffer.get(), node->doc, node, 0, 0);
    // The text belongs to the buffer, so it is copied before the buffer is freed.
    return std::string(Text(xmlBufferContent(buffer.get())));
}

/// The attributes that the node hands down to what it holds, such as its stroke.
std::string PresentationOf(const xmlNode* node) {
    // These identify, place or size the element itself. The markup goes on a `g` element, where a
    // viewBox or a width has no meaning.
    static const std::set<std::string_view> others{"id",    "viewBox", "x",       "y",
                                                   "width", "height",  "version", "preserveAspectRatio"};
    std::string markup;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
        const auto name = Text(attribute->name);
        if (!name.starts_with("data-") && !others.contains(name))
            markup += fmt::format(" {}=\"{}\"", name, Attribute(node, name));
    }
    return markup;
}

/// A parsed SVG file.
struct Document {
    // The members are initialised in the order they are declared, so `file` must stay above
    // `text`, which is read through it.
    explicit Document(fs::path path) : file(std::move(path)), text(Files::Read(file)) {
        // RenderSprites reads files in parallel, and libxml2 wants its global setup done once
        // before threads parse.
        static std::once_flag once;
        std::call_once(once, xmlInitParser);

        // Later errors are mostly echoes of the first.
        std::string firstError;
        xmlSetStructuredErrorFunc(&firstError, [](void* first, auto* error) {
            if (auto& message = *static_cast<std::string*>(first); message.empty())
                message = fmt::format("{}: {}", error->line, error->message);
        });
        xml.reset(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET));
        // The handler points at a local string, so it must be removed before the constructor ends.
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        // The message already starts with the line number, which gives "file:line: message".
        // libxml2 ends its messages with a line break, which is cut off.
        if (!xml) throw std::runtime_error(file.string() + ":" + firstError.substr(0, firstError.find('\n')));
        root = xmlDocGetRootElement(xml.get());
    }

    std::string Origin(const xmlNode* node) const { return fmt::format("{}:{}", file.string(), xmlGetLineNo(node)); }

    std::string Origin(std::string_view snippet) const {
        const auto before = std::string_view(text).substr(0, text.find(snippet));
        return fmt::format("{}:{}", file.string(), std::ranges::count(before, '\n') + 1);
    }

    fs::path file;
    std::string text;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> xml{nullptr, xmlFreeDoc};
    xmlNode* root = nullptr;
};

/// A piece of markup, and the file it came from.
struct Fragment {
    // Not owned; the DrawingReader keeps the document alive.
    const Document* document;
    std::string markup;
};

/// Cuts a file into drawings. Each takes only the definitions that it refers to, so a large file stays quick to draw.
class DrawingReader {
public:
    DrawingReader(const fs::path& file, fs::path paletteFolder) : _paletteFolder(std::move(paletteFolder)) {
        // The file itself must come first, because Main takes the front one and its definitions
        // win over those of the includes.
        _documents.push_back(std::make_unique<Document>(file));
        // Includes are followed one level deep: what an included file includes in turn is not
        // loaded.
        for (const auto& include : IncludesOf(file, Main().text)) {
            if (!fs::exists(include)) Fail(Main().root, fmt::format("there is no file {}", include.string()));
            _documents.push_back(std::make_unique<Document>(include));
        }
        for (const auto& document : _documents) CollectDefinitions(*document, document->root);
    }

    std::vector<Drawing> Read() {
        std::vector<Drawing> drawings;
        auto sprites = Children(Main().root);
        std::erase_if(sprites, [](const xmlNode* node) { return Text(node->name) != "symbol"; });
        // Without symbols the root is the sprite, and takes its name from the file.
        if (sprites.empty()) sprites = {Main().root};
        for (xmlNode* sprite : sprites) ReadSprite(sprite, drawings);
        return drawings;
    }

private:
    const Document& Main() const { return *_documents.front(); }

    [[noreturn]] void Fail(const xmlNode* node, const std::string& message) const {
        throw std::runtime_error(fmt::format("{}: {}", Main().Origin(node), message));
    }

    // Looks inside `defs` but keeps other elements whole, under each id found in their markup. For
    // `<g id="a"><path id="b"/></g>`, both a and b lead to the whole group, so a reference to b
    // brings in a as well.
    void CollectDefinitions(const Document& document, xmlNode* parent) {
        for (xmlNode* node : Children(parent)) {
            if (Text(node->name) == "defs") {
                CollectDefinitions(document, node);
                continue;
            }
            const auto fragment = std::make_shared<Fragment>(Fragment{&document, Markup(node)});
            if (Text(node->name) == "style") _styles.push_back(*fragment);
            // emplace keeps the first entry, so for an id given twice the earlier document or
            // element wins.
            for (const auto& id : Between(fragment->markup, " id=\"", "\"")) _definitions.emplace(id, fragment);
        }
    }

    // The sprite's own attribute wins over the root's even when it is empty. A symbol can thus opt
    // out of the file's palette with `data-palette=""`.
    std::string Setting(const xmlNode* sprite, std::string_view name) const {
        const bool isOwn = xmlHasProp(sprite, reinterpret_cast<const xmlChar*>(std::string(name).c_str()));
        return Attribute(isOwn ? sprite : Main().root, name);
    }

    // The fallback also sets how many numbers are expected: a pivot takes two, a border four.
    std::vector<double> Numbers(const xmlNode* sprite, std::string_view name, std::vector<double> fallback) const {
        const auto text = Setting(sprite, name);
        if (text.empty()) return fallback;
        auto numbers = Split<double>(text);
        if (numbers.size() != fallback.size()) Fail(sprite, fmt::format("{} takes {} numbers", name, fallback.size()));
        return numbers;
    }

    Drawing Measure(const xmlNode* sprite) const {
        const auto box = Numbers(sprite, "viewBox", {0, 0, 0, 0});
        const auto pivot = Numbers(sprite, "data-pivot", {box[0] + box[2] / 2, box[1] + box[3] / 2});

        Drawing drawing;
        drawing.name = sprite == Main().root ? Main().file.stem().string() : Attribute(sprite, "id");
        drawing.origin = Main().Origin(sprite);
        drawing.width = box[2];
        drawing.height = box[3];
        drawing.scale = Numbers(sprite, "data-scale", {DefaultScale})[0];
        // A missing viewBox has become four zeros and is caught here, before the pivot is divided
        // by the size.
        if (std::min({box[2], box[3], drawing.scale}) <= 0) Fail(sprite, "the sprite needs a viewBox with a size");

        // Turns the pivot into shares of the box and flips y, which SVG counts downwards. With the
        // viewBox "10 20 40 80" and the pivot "30 40", x is 20 / 40 = 0.5 and y is 1 - 20 / 80 =
        // 0.75.
        drawing.pivotX = (pivot[0] - box[0]) / box[2];
        drawing.pivotY = 1 - (pivot[1] - box[1]) / box[3];
        std::ranges::copy(Numbers(sprite, "data-border", {0, 0, 0, 0}), drawing.border.begin());
        drawing.hasOutlines = Setting(sprite, "data-outlines") == "true";
        return drawing;
    }

    // The first palette named decides the variants; those after it only lend default values for
    // slots that still have none.
    std::optional<Palette> PaletteOf(const xmlNode* sprite) const {
        std::optional<Palette> palette;
        for (const auto& name : Split<std::string>(Setting(sprite, "data-palette"))) {
            const fs::path file = _paletteFolder / (name + ".yaml");
            if (!fs::exists(file)) Fail(sprite, fmt::format("unknown palette \"{}\"", name));
            if (palette)
                palette->BorrowDefaults(Palette(file));
            else
                palette.emplace(file);
        }
        return palette;
    }

    std::vector<std::string> VariantsOf(const xmlNode* sprite) const {
        // One nameless variant makes the loop in ReadSprite run once, so a sprite without a
        // palette gives one drawing.
        if (!_palette) return {""};
        const auto chosen = Split<std::string>(Setting(sprite, "data-variants"));
        for (const auto& variant : chosen)
            if (!std::ranges::count(_palette->Variants(), variant))
                Fail(sprite, fmt::format("unknown variant \"{}\"", variant));
        return chosen.empty() ? _palette->Variants() : chosen;
    }

    void ReadSprite(xmlNode* sprite, std::vector<Drawing>& drawings) {
        const Drawing plain = Measure(sprite);
        // VariantsOf and Recolour read this member, so it is set before either is called.
        _palette = PaletteOf(sprite);
        for (const auto& variant : VariantsOf(sprite)) {
            _variant = variant;
            Drawing& drawing = drawings.emplace_back(plain);
            // A sprite "hut" with the variants red and blue gives "hut_red" and "hut_blue".
            if (_palette) drawing.name += "_" + variant;
            // The plain name is tested for being empty, since the suffix would hide that. A space
            // would split the name in the atlas index, so the variant's part is checked too.
            if (plain.name.empty() || drawing.name.find(' ') != std::string::npos)
                Fail(sprite, "the sprite needs a name without spaces");
            drawing.svg = Compose(sprite);
        }
    }

    std::string Compose(xmlNode* sprite) const {
        std::string body;
        for (xmlNode* child : Children(sprite)) body += Markup(child);
        // A symbol is not drawn unless something uses it, so its children move into a group that
        // carries the attributes they inherited.
        if (sprite != Main().root) body = fmt::format("<g{}>{}</g>", PresentationOf(sprite), body);
        // Recolouring comes after the wrapping, because the root's and the symbol's attributes may
        // hold slots too.
        body = Recolour({&Main(), fmt::format("<g{}>{}</g>", PresentationOf(Main().root), body)});

        // A style sheet serves the whole file, so it may hold slots that mean nothing to this sprite.
        std::string definitions;
        for (const auto& style : _styles) definitions += Recolour(style, sprite != Main().root);
        // Ids in the body are already present, and defining them again would give the document
        // duplicates.
        const auto ownIds = Between(body, " id=\"", "\"");
        std::set<std::string> known(ownIds.begin(), ownIds.end());
        // Style sheets can refer to definitions as well, so they are searched along with the body.
        // The sum is a new string, which stays unchanged while `definitions` grows.
        AddDefinitions(body + definitions, known, definitions);

        // Fragments may rely on namespaces declared on their old root, so the new one declares
        // them again. Without a kept aspect ratio the picture fills its pixel size exactly, even
        // where rounding up has changed the proportions slightly.
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                           R"(viewBox="{}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
                           Setting(sprite, "viewBox"), definitions, body);
    }

    void AddDefinitions(const std::string& user, std::set<std::string>& known, std::string& definitions) const {
        // This also finds colours such as "#A0B0C0", which are passed over unless a definition has
        // that id.
        for (const auto& id : Between(user, "#", "\"') ;")) {
            const auto found = _definitions.find(id);
            if (found == _definitions.end() || known.contains(id)) continue;

            const std::string markup = Recolour(*found->second);
            // Marked before the recursion, so definitions that refer to each other do not recurse
            // for ever. The ids inside the markup come along with it and count as known too.
            known.insert(id);
            for (const auto& inner : Between(markup, " id=\"", "\"")) known.insert(inner);
            definitions += markup;
            AddDefinitions(markup, known, definitions);
        }
    }

    // Copies the text up to each slot, adds the slot's value and goes on behind the bracket. With
    // wall set to "#AA0000", `fill="var(--wall)"` becomes `fill="#AA0000"`. Inserted values are
    // not searched again; Palette has already followed their aliases.
    std::string Recolour(const Fragment& fragment, bool mayLackSlots = false) const {
        std::string result;
        std::string_view rest = fragment.markup;
        for (auto at = rest.find(SlotOpening); at != rest.npos; at = rest.find(SlotOpening)) {
            // Without a closing bracket the slot runs to the last character, which keeps the
            // removal below within the text.
            const auto end = std::min(rest.find(')', at), rest.size() - 1);
            const std::string slot(rest.substr(at + SlotOpening.size(), end - at - SlotOpening.size()));
            const auto value = _palette ? _palette->Value(_variant, slot) : std::nullopt;
            if (!value && !mayLackSlots)
                throw std::runtime_error(fmt::format("{}: unknown slot \"{}\" {}",
                                                     fragment.document->Origin(rest.substr(at, end - at + 1)), slot,
                                                     _palette ? "in variant " + _variant : "without data-palette"));
            // "none" paints nothing, and stands in only where the caller allows slots to be
            // missing.
            result.append(rest.substr(0, at)).append(value.value_or("none"));
            rest.remove_prefix(end + 1);
        }
        return result.append(rest);
    }

    fs::path _paletteFolder;
    // Held by pointer, because fragments keep the documents' addresses, which must not change when
    // the vector grows.
    std::vector<std::unique_ptr<Document>> _documents;
    std::map<std::string, std::shared_ptr<Fragment>> _definitions;
    std::vector<Fragment> _styles;

    // Those of the drawing in hand.
    std::optional<Palette> _palette;
    std::string _variant;
};

} // namespace

std::vector<Drawing> ReadDrawings(const fs::path& file, const fs::path& paletteFolder) {
    return DrawingReader(file, paletteFolder).Read();
}

// Scans the raw text, so a file that does not parse still yields its sources.
std::vector<fs::path> SourcesOfDrawings(const fs::path& file, const fs::path& paletteFolder) {
    const std::string text = Files::Read(file);
    auto sources = IncludesOf(file, text);
    for (const auto& list : Between(text, "data-palette=\"", "\""))
        for (const auto& name : Split<std::string>(list)) sources.push_back(paletteFolder / (name + ".yaml"));
    // Missing sources are left out here; it is ReadDrawings that complains about them.
    std::erase_if(sources, [](const fs::path& source) { return !fs::exists(source); });
    return sources;
}

} // namespace velmora
