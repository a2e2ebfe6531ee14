/*
 * Turns the JSON text of a layout file into a LayoutData, or logs one message and gives null. The
 * text is parsed into a JsonSource, then LayoutFileReader walks it from the top object through the
 * node tree to the timeline, filling descriptions that already hold their defaults. The reading
 * methods share one value reader, r, which remembers a failure; they mostly return nothing and
 * test r.failed() before going deeper. A failure anywhere drops the whole layout, so callers get
 * no half-read data. The key tables at the top feed only the unknown-key check, while the name
 * tables turn words in the file into enum values.
 */
#include "engine/layout/LayoutParser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <string_view>
#include <utility>

#include "engine/base/HexColor.h"
#include "engine/base/Log.h"
#include "engine/files/NumberRange.h"
#include "engine/layout/JsonSource.h"
#include "engine/layout/LayoutValueReader.h"

namespace mv {
namespace {

using Value = rapidjson::Value;
using KeyList = LayoutValueReader::KeyList;

// Builds a key table whose length is counted from the arguments, so adding a key needs no size to
// be changed. The views point at string literals, which live as long as the program.
template <typename... T>
constexpr std::array<std::string_view, sizeof...(T)> keys(T... names) {
    return {std::string_view(names)...};
}

// The size is written by hand: a size larger than the number of rows would leave entries with an
// empty name and the first enum value. A new kind needs a row here and a place in kindKeys,
// isWidget and readKindFields.
constexpr std::array<std::pair<std::string_view, LayoutNodeKind>, 13> kKinds{{
    {"node", LayoutNodeKind::Node},
    {"sprite", LayoutNodeKind::Sprite},
    {"image", LayoutNodeKind::Image},
    {"button", LayoutNodeKind::Button},
    {"text", LayoutNodeKind::Text},
    {"atlasText", LayoutNodeKind::AtlasText},
    {"panel", LayoutNodeKind::Panel},
    {"listView", LayoutNodeKind::ListView},
    {"pageView", LayoutNodeKind::PageView},
    {"loadingBar", LayoutNodeKind::LoadingBar},
    {"particle", LayoutNodeKind::Particle},
    {"skeleton", LayoutNodeKind::Skeleton},
    {"layoutFile", LayoutNodeKind::LayoutFile},
}};

// Listing a key here or below only stops it from being reported as unknown. It is read by a
// separate line in LayoutFileReader, so the two must be changed together.
constexpr auto kCommonKeys =
    keys("kind", "name", "tag", "zOrder", "position", "size", "anchor", "scale", "rotation", "opacity",
         "color", "visible", "cascadeOpacity", "cascadeColor", "children");
// Allowed for the kinds isWidget accepts, and read by readNode itself rather than by
// readKindFields.
constexpr auto kWidgetKeys = keys("touchEnabled", "swallowTouches", "enabled");
// Shared by panels, list views and page views; readPanel reads them.
constexpr auto kPanelKeys =
    keys("backgroundColor", "backgroundOpacity", "backgroundImage", "scale9", "capInsets", "clipping");
constexpr auto kSpriteKeys = keys("picture", "flipX", "flipY");
constexpr auto kImageKeys = keys("picture", "scale9", "capInsets", "flipX", "flipY", "adaptSize");
constexpr auto kButtonKeys =
    keys("normal", "pressed", "disabled", "scale9", "capInsets", "title", "adaptSize");
constexpr auto kTextKeys =
    keys("text", "font", "fontSize", "textColor", "hAlign", "vAlign", "outline", "adaptSize");
constexpr auto kAtlasTextKeys = keys("text", "charMap", "itemWidth", "itemHeight", "startChar", "adaptSize");
constexpr auto kListKeys = keys("direction", "itemsMargin", "gravity", "bounce", "inertia", "scrollBar");
constexpr auto kPageKeys = keys("bounce");
constexpr auto kBarKeys = keys("picture", "percent", "direction", "scale9", "capInsets", "adaptSize");
constexpr auto kParticleKeys = keys("file");
constexpr auto kSkeletonKeys = keys("file", "atlas", "dataScale", "animation", "loop", "skin");
constexpr auto kLayoutFileKeys = keys("file", "animation", "loop");
constexpr auto kTopKeys = keys("version", "designSize", "sheets", "root", "timeline");
// A title's "color" ends up in the same field as a text node's "textColor", though the keys
// differ.
constexpr auto kTitleKeys = keys("text", "font", "fontSize", "color");
constexpr auto kOutlineKeys = keys("color", "size");
constexpr auto kTimelineKeys = keys("duration", "speed", "animations", "events", "tracks");
constexpr auto kEventKeys = keys("frame", "name");
constexpr auto kTrackKeys = keys("target", "property", "keys");
constexpr auto kKeyKeys = keys("frame", "value", "ease");

// Gives the keys a kind has beyond the common, widget and panel ones. Panel returns an empty list
// because readNode adds kPanelKeys through isPanelKind, which also covers the two kinds built on
// it.
KeyList kindKeys(LayoutNodeKind kind) {
    switch (kind) {
        case LayoutNodeKind::Node:
        case LayoutNodeKind::Panel:
            return {};
        case LayoutNodeKind::Sprite:
            return kSpriteKeys;
        case LayoutNodeKind::Image:
            return kImageKeys;
        case LayoutNodeKind::Button:
            return kButtonKeys;
        case LayoutNodeKind::Text:
            return kTextKeys;
        case LayoutNodeKind::AtlasText:
            return kAtlasTextKeys;
        case LayoutNodeKind::ListView:
            return kListKeys;
        case LayoutNodeKind::PageView:
            return kPageKeys;
        case LayoutNodeKind::LoadingBar:
            return kBarKeys;
        case LayoutNodeKind::Particle:
            return kParticleKeys;
        case LayoutNodeKind::Skeleton:
            return kSkeletonKeys;
        case LayoutNodeKind::LayoutFile:
            return kLayoutFileKeys;
    }
    return {};
}

// Names the kinds that are not widgets, so a kind added to the enum counts as a widget until it is
// listed here.
bool isWidget(LayoutNodeKind kind) {
    switch (kind) {
        case LayoutNodeKind::Node:
        case LayoutNodeKind::Sprite:
        case LayoutNodeKind::Particle:
        case LayoutNodeKind::Skeleton:
        case LayoutNodeKind::LayoutFile:
            return false;
        default:
            return true;
    }
}

// These kinds take the background and clipping keys on top of their own.
bool isPanelKind(LayoutNodeKind kind) {
    return kind == LayoutNodeKind::Panel || kind == LayoutNodeKind::ListView ||
           kind == LayoutNodeKind::PageView;
}

constexpr std::array<std::pair<std::string_view, TextHAlignment>, 3> kHAligns{
    {{"left", TextHAlignment::LEFT}, {"center", TextHAlignment::CENTER}, {"right", TextHAlignment::RIGHT}}};
constexpr std::array<std::pair<std::string_view, TextVAlignment>, 3> kVAligns{
    {{"top", TextVAlignment::TOP}, {"center", TextVAlignment::CENTER}, {"bottom", TextVAlignment::BOTTOM}}};
constexpr std::array<std::pair<std::string_view, ScrollDirection>, 2> kDirections{
    {{"vertical", ScrollDirection::Vertical}, {"horizontal", ScrollDirection::Horizontal}}};
// Both list views and loading bars have a "direction" key, but with different words, so each has
// its own table: "left" is valid for a bar and not for a list.
constexpr std::array<std::pair<std::string_view, LoadingBar::Direction>, 2> kBarDirections{
    {{"left", LoadingBar::Direction::Left}, {"right", LoadingBar::Direction::Right}}};
constexpr std::array<std::pair<std::string_view, ListGravity>, 6> kGravities{{
    {"left", ListGravity::Left},
    {"right", ListGravity::Right},
    {"centerHorizontal", ListGravity::CenterHorizontal},
    {"top", ListGravity::Top},
    {"bottom", ListGravity::Bottom},
    {"centerVertical", ListGravity::CenterVertical},
}};
constexpr std::array<std::pair<std::string_view, TimelineProperty>, 7> kProperties{{
    {"position", TimelineProperty::Position},
    {"scale", TimelineProperty::Scale},
    {"rotation", TimelineProperty::Rotation},
    {"opacity", TimelineProperty::Opacity},
    {"visible", TimelineProperty::Visible},
    {"color", TimelineProperty::Color},
    {"picture", TimelineProperty::Picture},
}};

// Reads one document, once: a failure stays in r, and the node and timeline methods rely on it to
// stop early.
class LayoutFileReader {
public:
    LayoutFileReader(const JsonSource& source, const std::string& path) : r(source, path) {}

    // Checks the header, then the root node, then the timeline. A failure in the header does not
    // return at once, but readNode sees r.failed() and leaves the tree unread.
    std::shared_ptr<const LayoutData> read(const std::string& path) {
        const Value& top = r.root();
        auto data = std::make_shared<LayoutData>();
        data->path = path;
        if (!r.requireObject(top, "a layout file"))
            return finish(nullptr);
        r.warnUnknownKeys(top, kTopKeys);
        if (const Value* version = LayoutValueReader::member(top, "version")) {
            // A file without "version" is taken as format 1. The && keeps the format message for a
            // value that did convert, so a version that is not a whole number is not compared.
            int number = 1;
            if (r.toInt(*version, "version", number) && number != 1)
                r.fail(version,
                       "this is layout format 1; version " + std::to_string(number) + " is not known");
        }
        if (const Value* design = LayoutValueReader::member(top, "designSize")) {
            // The value is converted only to check its form; LayoutData has no field for it.
            Vec2 ignored;
            r.toVec2(*design, "designSize", ignored);
        }
        if (const Value* sheets = LayoutValueReader::member(top, "sheets")) {
            if (!sheets->IsArray())
                r.fail(sheets, "\"sheets\" must be a list of sprite-sheet files");
            else
                for (const auto& sheet : sheets->GetArray()) {
                    // Strings are copied with their stored length, so the list does not depend on
                    // the JSON document after parsing.
                    if (!sheet.IsString())
                        r.fail(&sheet, "\"sheets\" must be a list of sprite-sheet files");
                    else
                        data->sheets.emplace_back(sheet.GetString(), sheet.GetStringLength());
                }
        }
        const Value* root = LayoutValueReader::member(top, "root");
        if (!root)
            r.fail(&top, "a layout file needs a \"root\" node");
        else
            readNode(*root, data->root, data->nodeCount);
        // The timeline pointer is set on both paths, so a layout that is returned has a
        // TimelineData, an empty one when the file has no "timeline".
        if (const Value* timeline = LayoutValueReader::member(top, "timeline"))
            data->timeline = readTimeline(*timeline);
        else
            data->timeline = std::make_shared<const TimelineData>();
        return finish(data);
    }

    const std::string& error() const { return r.error(); }

private:
    // The one gate for results: other methods may hand back partly filled data after a failure,
    // and it is dropped here.
    std::shared_ptr<const LayoutData> finish(std::shared_ptr<const LayoutData> data) {
        return r.failed() ? nullptr : std::move(data);
    }

    // Fills one node, then its children by recursion, parents before children. On failure the node
    // is left partly filled, which is harmless because finish drops the layout.
    void readNode(const Value& v, LayoutNodeDescription& node, size_t& count) {
        if (r.failed() || !r.requireObject(v, "a node"))
            return;
        // The same counter goes through the whole recursion: a root with two children, one of
        // which has a child, gives 4.
        ++count;
        const Value* kind = LayoutValueReader::member(v, "kind");
        // The description starts out as a plain Node, so a missing "kind" has to be refused here
        // or it would pass as one.
        if (!kind)
            return r.fail(&v, "a node needs a \"kind\"");
        r.readChoice(v, "kind", kKinds, node.kind);
        // The kind decides which keys are known and which fields are read, so nothing more can be
        // done without a good one.
        if (r.failed())
            return;
        const bool widget = isWidget(node.kind);
        // A list view is checked against all four lists, a sprite against the common keys and its
        // own. The extra lists are empty for kinds they do not apply to.
        r.warnUnknownKeys(v, kCommonKeys, kindKeys(node.kind), widget ? KeyList(kWidgetKeys) : KeyList{},
                          isPanelKind(node.kind) ? KeyList(kPanelKeys) : KeyList{});

        r.readString(v, "name", node.name);
        r.readInt(v, "tag", node.tag);
        r.readInt(v, "zOrder", node.zOrder);
        r.readVec2(v, "position", node.position);
        r.readOptionalSize(v, "size", node.size);
        r.readOptionalVec2(v, "anchor", node.anchor);
        // The description keeps the scale as two floats, so it is read through a vector and copied
        // only if the conversion worked; otherwise both stay 1.
        if (const Value* scale = LayoutValueReader::member(v, "scale")) {
            Vec2 s{1, 1};
            if (r.toScale(*scale, "scale", s)) {
                node.scaleX = s.x;
                node.scaleY = s.y;
            }
        }
        r.readFloat(v, "rotation", node.rotation);
        r.readOpacity(v, "opacity", node.opacity);
        r.readColor(v, "color", node.color);
        r.readBool(v, "visible", node.visible);
        r.readBool(v, "cascadeOpacity", node.cascadeOpacity);
        r.readBool(v, "cascadeColor", node.cascadeColor);
        // On other kinds these keys are left unread and counted as unknown.
        if (widget) {
            r.readOptionalBool(v, "touchEnabled", node.touchEnabled);
            r.readBool(v, "swallowTouches", node.swallowTouches);
            r.readBool(v, "enabled", node.enabled);
        }
        readKindFields(v, node);

        if (const Value* children = LayoutValueReader::member(v, "children"); children && !r.failed()) {
            if (!children->IsArray())
                return r.fail(children, "\"children\" must be a list of nodes");
            // The list gets its full size before the loop because each call holds a reference to
            // its element; growing the vector on the way could move the elements. The loop ends at
            // the first failure.
            node.children.resize(children->Size());
            for (rapidjson::SizeType i = 0; i < children->Size() && !r.failed(); ++i)
                readNode((*children)[i], node.children[i], count);
        }
    }

    // Reads the fields that depend on the kind, which readNode must have set. Several kinds share
    // a field: picture holds a sprite's or bar's picture, a button's normal picture or a panel's
    // background. A key that is absent leaves the default in place.
    void readKindFields(const Value& v, LayoutNodeDescription& node) {
        switch (node.kind) {
            case LayoutNodeKind::Node:
                break;
            case LayoutNodeKind::Sprite:
                r.readPicture(v, "picture", node.picture);
                r.readBool(v, "flipX", node.flipX);
                r.readBool(v, "flipY", node.flipY);
                break;
            case LayoutNodeKind::Image:
                r.readPicture(v, "picture", node.picture);
                readNineSlice(v, node);
                r.readBool(v, "flipX", node.flipX);
                r.readBool(v, "flipY", node.flipY);
                r.readOptionalBool(v, "adaptSize", node.adaptSize);
                break;
            case LayoutNodeKind::Button:
                // The normal state uses the common picture field; only the other two states have
                // fields of their own.
                r.readPicture(v, "normal", node.picture);
                r.readPicture(v, "pressed", node.pressed);
                r.readPicture(v, "disabled", node.disabled);
                readNineSlice(v, node);
                r.readOptionalBool(v, "adaptSize", node.adaptSize);
                // The title is an object of its own, and its values go into the same text fields a
                // text node uses.
                if (const Value* title = LayoutValueReader::member(v, "title");
                    title && r.requireObject(*title, "\"title\"")) {
                    r.warnUnknownKeys(*title, kTitleKeys);
                    r.readString(*title, "text", node.text);
                    r.readString(*title, "font", node.font);
                    r.readFloat(*title, "fontSize", node.fontSize);
                    r.readColor(*title, "color", node.textColor);
                }
                break;
            case LayoutNodeKind::Text:
                r.readString(v, "text", node.text);
                r.readString(v, "font", node.font);
                r.readFloat(v, "fontSize", node.fontSize);
                r.readColor(v, "textColor", node.textColor);
                r.readChoice(v, "hAlign", kHAligns, node.hAlign);
                r.readChoice(v, "vAlign", kVAligns, node.vAlign);
                r.readOptionalBool(v, "adaptSize", node.adaptSize);
                if (const Value* outline = LayoutValueReader::member(v, "outline");
                    outline && r.requireObject(*outline, "\"outline\"")) {
                    r.warnUnknownKeys(*outline, kOutlineKeys);
                    r.readColor(*outline, "color", node.outlineColor);
                    // Giving an outline at all means a size of 1 unless "size" says otherwise.
                    // With no "outline" the size stays 0; {"size": 0} also gives 0.
                    node.outlineSize = 1;
                    r.readInt(*outline, "size", node.outlineSize, 0);
                }
                break;
            case LayoutNodeKind::AtlasText: {
                r.readString(v, "text", node.text);
                r.readString(v, "charMap", node.charMap);
                r.readInt(v, "itemWidth", node.itemWidth, 1);
                r.readInt(v, "itemHeight", node.itemHeight, 1);
                r.readOptionalBool(v, "adaptSize", node.adaptSize);
                // Starting from "0" lets a file without the key pass the length test below.
                std::string start = "0";
                r.readString(v, "startChar", start);
                // The length is counted in bytes, so a letter that takes two bytes in UTF-8, such
                // as an accented one, is refused.
                if (start.size() != 1)
                    r.fail(LayoutValueReader::member(v, "startChar"), "\"startChar\" must be one character");
                else
                    node.startChar = start[0];
                // The item sizes default to 0, so this catches keys that were left out as well as
                // bad values. An empty "charMap" is reported first.
                if (node.charMap.empty())
                    r.fail(&v, "an \"atlasText\" needs a \"charMap\" picture");
                else if (node.itemWidth <= 0 || node.itemHeight <= 0)
                    r.fail(&v, "an \"atlasText\" needs \"itemWidth\" and \"itemHeight\"");
                break;
            }
            case LayoutNodeKind::Panel:
            case LayoutNodeKind::PageView:
                readPanel(v, node);
                r.readBool(v, "bounce", node.bounce);
                break;
            case LayoutNodeKind::ListView:
                readPanel(v, node);
                r.readChoice(v, "direction", kDirections, node.direction);
                r.readFloat(v, "itemsMargin", node.itemsMargin);
                // Reading into a local lets the optional stay empty when the key is absent, so
                // "not given" can be told from a chosen value. The local's starting value matters
                // only if the name is not known, and then the layout fails.
                if (LayoutValueReader::member(v, "gravity")) {
                    ListGravity gravity = ListGravity::CenterHorizontal;
                    r.readChoice(v, "gravity", kGravities, gravity);
                    node.gravity = gravity;
                }
                r.readBool(v, "bounce", node.bounce);
                r.readBool(v, "inertia", node.inertia);
                r.readBool(v, "scrollBar", node.scrollBar);
                break;
            case LayoutNodeKind::LoadingBar:
                r.readPicture(v, "picture", node.picture);
                r.readFloat(v, "percent", node.percent);
                r.readChoice(v, "direction", kBarDirections, node.barDirection);
                readNineSlice(v, node);
                r.readOptionalBool(v, "adaptSize", node.adaptSize);
                // Both ends are allowed. The default of 100 passes, so only a value from the file
                // can fail here.
                if (node.percent < 0 || node.percent > 100)
                    r.fail(LayoutValueReader::member(v, "percent"), "\"percent\" must be from 0 to 100");
                break;
            case LayoutNodeKind::Particle:
                readFile(v, node, "particle");
                break;
            case LayoutNodeKind::Skeleton:
                readFile(v, node, "skeleton");
                r.readString(v, "atlas", node.atlas);
                r.readFloat(v, "dataScale", node.dataScale);
                r.readString(v, "animation", node.animation);
                r.readBool(v, "loop", node.loop);
                r.readString(v, "skin", node.skin);
                // Without an "atlas" the name comes from the skeleton file, with its last
                // extension replaced: "hero.json" gives "hero.atlas", "hero.old.json" gives
                // "hero.old.atlas" and "hero" gives "hero.atlas". The test on file keeps a missing
                // one from turning into ".atlas".
                if (node.atlas.empty() && !node.file.empty()) {
                    const size_t dot = node.file.rfind('.');
                    node.atlas = (dot == std::string::npos ? node.file : node.file.substr(0, dot)) + ".atlas";
                }
                break;
            case LayoutNodeKind::LayoutFile:
                readFile(v, node, "layoutFile");
                r.readString(v, "animation", node.animation);
                r.readBool(v, "loop", node.loop);
                break;
        }
    }

    // An empty "file" is treated like a missing one. The kind is used only in the message.
    void readFile(const Value& v, LayoutNodeDescription& node, const char* kind) {
        r.readString(v, "file", node.file);
        if (node.file.empty())
            r.fail(&v, std::string("a \"") + kind + "\" needs a \"file\"");
    }

    // The insets are read whether or not "scale9" is on.
    void readNineSlice(const Value& v, LayoutNodeDescription& node) {
        r.readBool(v, "scale9", node.scale9);
        r.readRect(v, "capInsets", node.capInsets);
    }

    void readPanel(const Value& v, LayoutNodeDescription& node) {
        // The optional is set only when the key is there, so a panel without a colour differs from
        // one with the colour's default value.
        if (LayoutValueReader::member(v, "backgroundColor")) {
            Color3B color;
            r.readColor(v, "backgroundColor", color);
            node.backgroundColor = color;
        }
        r.readOpacity(v, "backgroundOpacity", node.backgroundOpacity);
        r.readPicture(v, "backgroundImage", node.picture);
        readNineSlice(v, node);
        r.readOptionalBool(v, "clipping", node.clipping);
    }

    // Reads animations, events and tracks, with last following the highest frame seen. The result
    // is never null, even after a failure; r.failed() is what tells the two apart.
    std::shared_ptr<const TimelineData> readTimeline(const Value& v) {
        auto data = std::make_shared<TimelineData>();
        if (!r.requireObject(v, "\"timeline\""))
            return data;
        r.warnUnknownKeys(v, kTimelineKeys);
        int duration = 0;
        r.readInt(v, "duration", duration, 0);
        r.readFloat(v, "speed", data->speed);
        // A speed of 0 is accepted. The comma form records the failure and returns data in one
        // statement, since fail gives no value to return.
        if (data->speed < 0)
            return r.fail(LayoutValueReader::member(v, "speed"), "\"speed\" must not be negative"), data;
        // The written duration is only a lower limit: with duration 30, an animation ending on 40,
        // an event on 55 and a last key on 50, the result is 55.
        int last = duration;

        if (const Value* animations = LayoutValueReader::member(v, "animations"); animations && !r.failed()) {
            if (!animations->IsObject())
                return r.fail(animations, "\"animations\" must map names to [first frame, last frame]"), data;
            for (const auto& member : animations->GetObject()) {
                float range[2] = {0, 0};
                const Value& span = member.value;
                // This checks that the value is a list of two numbers, which must happen before
                // span[0] and span[1] are used. The floats are then dropped and the frames read
                // again as ints, because a float holds whole numbers exactly only up to 16777216.
                if (!r.readNumbers(span, "animations", range, 2, "[first frame, last frame]"))
                    return data;
                int first = 0, end = 0;
                if (!r.toInt(span[0], "animations", first) || !r.toInt(span[1], "animations", end))
                    return data;
                // An animation may start and end on the same frame; [5, 5] passes and [5, 4] does
                // not.
                if (first < 0 || end < first)
                    return r.fail(&span, "an animation's frames must run forwards from 0 or more"), data;
                data->animations.push_back(
                    {std::string(member.name.GetString(), member.name.GetStringLength()), first, end});
                last = std::max(last, end);
            }
        }

        if (const Value* events = LayoutValueReader::member(v, "events"); events && !r.failed()) {
            if (!events->IsArray())
                return r.fail(events, "\"events\" must be a list of {\"frame\", \"name\"}"), data;
            for (const auto& event : events->GetArray()) {
                if (!r.requireObject(event, "an event"))
                    return data;
                r.warnUnknownKeys(event, kEventKeys);
                TimelineFrameEvent e;
                // No valid frame is negative, so -1 still standing after the read shows that the
                // key was missing.
                e.frame = -1;
                r.readInt(event, "frame", e.frame, 0);
                r.readString(event, "name", e.name);
                if (e.frame < 0 || e.name.empty())
                    return r.fail(&event, "an event needs a \"frame\" and a \"name\""), data;
                data->events.push_back(e);
                last = std::max(last, e.frame);
            }
            // A stable sort keeps events on the same frame in the order the file lists them.
            std::stable_sort(data->events.begin(), data->events.end(),
                             [](const auto& a, const auto& b) { return a.frame < b.frame; });
        }

        if (const Value* tracks = LayoutValueReader::member(v, "tracks"); tracks && !r.failed()) {
            if (!tracks->IsArray())
                return r.fail(tracks, "\"tracks\" must be a list of tracks"), data;
            for (const auto& track : tracks->GetArray()) {
                readTrack(track, *data, last);
                // readTrack returns nothing, so its failure has to be looked up here.
                if (r.failed())
                    return data;
            }
        }
        // Set last, once every section has had its chance to raise the final frame.
        data->duration = last;
        return data;
    }

    // Builds the track in a local and adds it only when all its keys are good. last is raised
    // along the way, so keys can lengthen the timeline.
    void readTrack(const Value& v, TimelineData& data, int& last) {
        if (!r.requireObject(v, "a track"))
            return;
        r.warnUnknownKeys(v, kTrackKeys);
        TimelineTrack track;
        r.readString(v, "target", track.target);
        if (track.target.empty())
            return r.fail(&v, "a track needs a \"target\" node name");
        // The test for presence is separate because an absent key would otherwise leave the track
        // on its default property without a word.
        if (!LayoutValueReader::member(v, "property"))
            return r.fail(&v, "a track needs a \"property\"");
        r.readChoice(v, "property", kProperties, track.property);
        const Value* keys = LayoutValueReader::member(v, "keys");
        if (r.failed())
            return;
        // An empty list is refused, so each stored track has at least one key. The failure points
        // at "keys" if it exists, else at the track.
        if (!keys || !keys->IsArray() || keys->Empty())
            return r.fail(keys ? keys : &v, "a track needs a list of \"keys\"");
        for (const auto& key : keys->GetArray()) {
            if (!r.requireObject(key, "a key"))
                return;
            r.warnUnknownKeys(key, kKeyKeys);
            TimelineKey k;
            k.frame = -1;
            r.readInt(key, "frame", k.frame, 0);
            const Value* value = LayoutValueReader::member(key, "value");
            if (r.failed())
                return;
            if (k.frame < 0 || !value)
                return r.fail(&key, "a key needs a \"frame\" and a \"value\"");
            // The property has to be known by now, since it decides how the value is read.
            if (!readKeyValue(*value, track.property, k.value))
                return;
            if (const Value* ease = LayoutValueReader::member(key, "ease")) {
                // Stays empty both for a value that is not a string and for a name that is not
                // known, so one message serves both. Without an "ease" the key keeps its default.
                std::optional<TimelineEase> e;
                if (ease->IsString())
                    e = timelineEaseFromName(std::string_view(ease->GetString(), ease->GetStringLength()));
                if (!e)
                    return r.fail(ease,
                                  "\"ease\" must name an ease such as \"linear\", \"hold\", \"sineOut\"");
                k.ease = *e;
            }
            // There is nothing between true and false or between two pictures, so these keys hold
            // their value whatever ease the file gives. A bad ease name has still failed above.
            if (track.property == TimelineProperty::Visible || track.property == TimelineProperty::Picture)
                k.ease = TimelineEase::Hold;
            // The keys are in file order here, not yet sorted, so a new one is compared with all
            // those before it: frames 0, 10, 0 fail on the third key.
            for (const TimelineKey& other : track.keys) {
                if (other.frame == k.frame)
                    return r.fail(&key, "two keys of one track on frame " + std::to_string(k.frame));
            }
            track.keys.push_back(std::move(k));
            // The frame is read from the stored key, since k has been moved from.
            last = std::max(last, track.keys.back().frame);
        }
        // No two keys share a frame, so a plain sort gives one fixed order and need not be stable.
        std::sort(track.keys.begin(), track.keys.end(),
                  [](const auto& a, const auto& b) { return a.frame < b.frame; });
        data.tracks.push_back(std::move(track));
    }

    // Fills only the member of out that belongs to the property: vector for position and scale,
    // number for rotation and opacity, and flag, color or the picture pair for the rest. False
    // tells readTrack to give up the track.
    bool readKeyValue(const Value& v, TimelineProperty property, TimelineValue& out) {
        switch (property) {
            case TimelineProperty::Position:
                return r.toVec2(v, "value", out.vector);
            case TimelineProperty::Scale:
                return r.toScale(v, "value", out.vector);
            case TimelineProperty::Rotation:
                return r.toFloat(v, "value", out.number);
            case TimelineProperty::Opacity:
                return r.toOpacity(v, "value", out.number);
            case TimelineProperty::Visible:
                if (!v.IsBool()) {
                    r.fail(&v, "a \"visible\" key's value must be true or false");
                    return false;
                }
                out.flag = v.GetBool();
                return true;
            case TimelineProperty::Color:
                return r.toColor(v, "value", out.color);
            case TimelineProperty::Picture: {
                // The timeline value keeps name and type as separate members, so they are read
                // together and then copied over.
                LayoutPicture picture;
                if (!r.toPicture(v, "value", picture))
                    return false;
                out.picture = picture.name;
                out.pictureType = picture.type;
                return true;
            }
        }
        return false;
    }

    // LayoutValueReader plus access to the document root.
    struct RootedReader : LayoutValueReader {
        // Keeps a reference to the source and does not own it, so the source must outlive the
        // reader.
        RootedReader(const JsonSource& source, const std::string& path)
            : LayoutValueReader(source, path), m_src(source) {}
        const Value& root() const { return m_src.root(); }
        const JsonSource& m_src;
    } r;
};

}  // namespace

// Takes the text by value so it can be moved into the source. The strings in the result are
// copies, so it stays valid after the source and reader are gone.
std::shared_ptr<const LayoutData> LayoutParser::parse(std::string text, const std::string& path) {
    JsonSource source;
    std::string error;
    if (!source.parse(std::move(text), error)) {
        logError("layout %s: %s; the layout is not loaded", path.c_str(), error.c_str());
        return nullptr;
    }
    // The reader refers to source, which is declared first and so is destroyed after it.
    LayoutFileReader reader(source, path);
    std::shared_ptr<const LayoutData> data = reader.read(path);
    // Unlike the message for broken JSON, this one adds no path; the reader was given it when it
    // was made.
    if (!data)
        logError("layout %s; the layout is not loaded", reader.error().c_str());
    return data;
}

}  // namespace mv
