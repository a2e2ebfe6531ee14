#pragma once

#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "Common/Resource.h"
#include "Json/RecordTable.h"
#include "engine/base/Ref.h"
#include "engine/render/TexturePreloader.h"

// The sprite-sheet groups of "config/Gather.json": a screen loads its group's sheets into the
// sprite-frame cache when it is made and frees memory when it goes, always a moment later and never
// inside its destructor.
class ResourceManager : public mv::Ref {
public:
    // Built at the first call from ConfigDataCenter::gather() and kept for the whole run.
    static ResourceManager* getInstance();

    // A catalogue of its own (tests); a null document or one whose root is not an array gives an
    // empty catalogue.
    explicit ResourceManager(const rapidjson::Document* catalogue);

    // The first record with that ID in file order, or null.
    const Resource* getResourceByResourceID(int id) const;
    std::vector<const Resource*> getResourceListByScene(Resource_EnumID scene) const;
    const std::vector<const Resource*>& getAllResource() const { return m_resources.records(); }

    // Adds the frames of every sheet of the group (records without a sheet are skipped); a sheet
    // held already is not read again.
    void loadResourceByScene(Resource_EnumID scene);
    void loadResourceByResourceID(int id);
    // What a screen before the groups' own decodes ahead, as two lists for
    // TexturePreloader::runOn: the pictures of the groups' sheets (read without loading them);
    // then, with those ready, the groups loaded (now without decoding) and `pictures()`, what the
    // screen draws first besides.
    static std::vector<mv::TexturePreloader::NameList> preloadLists(std::vector<Resource_EnumID> groups,
                                                                    mv::TexturePreloader::NameList pictures);
    // Removes the frames of the group's sheets, named exactly as loading named them; with
    // `delayed` then asks for the delayed purge.
    void removeResourceByScene(Resource_EnumID scene, bool delayed);

    // One purge of unused textures at the first frame at least 0.02 s later. Asking again while one
    // is pending adds nothing: there is one timer, under the key "SCHEDULE_CLEAR".
    void delayClearMemory();

    static constexpr const char* kClearScheduleKey = "SCHEDULE_CLEAR";
    static constexpr float kClearDelay = 0.02f;

private:
    static void loadSheet(const Resource& resource);

    RecordTable<Resource> m_resources;
};
